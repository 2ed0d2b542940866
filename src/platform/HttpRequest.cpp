/*
 * Holds the plain data side of HTTP: how replies are classed, which failures are retried, and how
 * a request is put together and encoded. Nothing here sends anything. The builder methods store
 * their argument and return the same request for chaining; HttpClient reads the result, and asks a
 * RetryRule only about failed replies.
 */
#include "platform/Http.h"

#include <algorithm>

namespace corvana {

QString HttpReply::Header(const QByteArray& name) const
{
    for (const auto& [key, value] : Headers) {
        // When a header is repeated, the first one wins.
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(value);
    }
    return {};
}

HttpReply HttpReply::Answer(int status, QByteArray body)
{
    HttpReply reply;
    // Redirects and other statuses below 400 count as success.
    reply.Result = status < 400 ? HttpResult::Success : HttpResult::ProtocolError;
    reply.Status = status;
    reply.Body = std::move(body);
    if (!reply.Ok())
        reply.Error = QString("HTTP/1.1 %1").arg(status);
    return reply;
}

// Result and Status keep their defaults, ConnectionError and 0, and the retry rules rely on both.
HttpReply HttpReply::NoConnection(QString error)
{
    HttpReply reply;
    reply.Error = std::move(error);
    return reply;
}

RetryRule RetryRule::SaveTransfer()
{
    constexpr int MaxRetries = 3; // Counts the first attempt as well.
    constexpr double InitialRetryDelay = 1;
    constexpr double MaxRetryDelay = 5;

    std::vector<double> waits;
    // Gives 1 * 2 = 2 and 1 * 4 = 4 seconds. The cap of 5 would first bite at a third wait, 8.
    for (int retryCount = 1; retryCount < MaxRetries; ++retryCount)
        waits.push_back(std::min(InitialRetryDelay * (1 << retryCount), MaxRetryDelay));
    const auto ShouldRetry = [](const HttpReply& reply) {
        // Anything but a ProtocolError means a lost connection or unusable data here, since
        // successes are not asked about.
        return reply.Result != HttpResult::ProtocolError || reply.Status == 408 || reply.Status == 429 ||
               reply.Status > 499;
    };
    return {waits, ShouldRetry};
}

RetryRule RetryRule::RemoteSettings()
{
    return {{2, 2}, [](const HttpReply&) { return true; }, true};
}

RetryRule RetryRule::Scores()
{
    const auto when = [](const HttpReply& reply) {
        // An oversized reply has status 0 and another result, so it is not retried. Unlike
        // Profile, this leaves out statuses from 600 up.
        return reply.Result == HttpResult::ConnectionError || (reply.Status >= 500 && reply.Status <= 599);
    };
    return {{1, 2}, when};
}

RetryRule RetryRule::Profile()
{
    constexpr int MAX_RETRIES = 3; // The first attempt counts too.
    constexpr int BASE_DELAY_MS = 1000;
    const auto when = [](const HttpReply& reply) {
        return reply.Result == HttpResult::ConnectionError || reply.Status > 499;
    };
    RetryRule rule{{}, when};
    // 1000 shifted by 0 and by 1 gives 1000 and 2000 ms, so 1 and 2 seconds.
    for (int attempt = 1; attempt < MAX_RETRIES; ++attempt)
        rule.Waits.push_back((BASE_DELAY_MS << (attempt - 1)) / 1000.0);
    return rule;
}

HttpRequest::HttpRequest(QByteArray method, QString url) : method_(std::move(method)), url_(std::move(url)) {}

HttpRequest HttpRequest::Get(QString url)
{
    return {"GET", std::move(url)};
}

HttpRequest HttpRequest::Head(QString url)
{
    return {"HEAD", std::move(url)};
}

HttpRequest HttpRequest::Post(QString url)
{
    return {"POST", std::move(url)};
}

HttpRequest& HttpRequest::Query(QString name, QString value)
{
    // Names may repeat; pairs are sent in the order they were added.
    query_.emplace_back(std::move(name), std::move(value));
    return *this;
}

HttpRequest& HttpRequest::Field(QString name, QString value)
{
    fields_.emplace_back(std::move(name), std::move(value));
    return *this;
}

HttpRequest& HttpRequest::File(QString name, QByteArray bytes, QString fileName, QString contentType)
{
    files_.push_back({std::move(name), std::move(bytes), std::move(fileName), std::move(contentType)});
    // A file cannot travel in a URL-encoded form, so adding one switches the request over.
    return Multipart();
}

HttpRequest& HttpRequest::Multipart()
{
    multipart_ = true;
    return *this;
}

// Takes the place of the fields in a POST that is not multipart; Value still finds those fields.
HttpRequest& HttpRequest::Body(QByteArray bytes, QString contentType)
{
    body_ = std::move(bytes);
    bodyType_ = std::move(contentType);
    return *this;
}

HttpRequest& HttpRequest::Timeout(double seconds)
{
    timeout_ = seconds;
    return *this;
}

HttpRequest& HttpRequest::Retry(RetryRule rule)
{
    retry_ = std::move(rule);
    return *this;
}

HttpRequest& HttpRequest::OnAttemptFailed(FailureReport report)
{
    onAttemptFailed_ = std::move(report);
    return *this;
}

HttpRequest& HttpRequest::MaxReplyBytes(qint64 bytes)
{
    maxReplyBytes_ = bytes;
    return *this;
}

// QUrlQuery leaves "+" as it is, and servers read that as a blank.
QByteArray HttpRequest::Encode(const Pairs& pairs)
{
    QByteArrayList encoded;
    // Names and values are both escaped, so "a+b" travels as "a%2Bb" and an "&" inside a value
    // cannot split the pair.
    for (const auto& [name, value] : pairs)
        encoded.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return encoded.join('&');
}

QUrl HttpRequest::Url() const
{
    if (query_.empty())
        return QUrl(url_);
    // An address that already has a query is extended with "&". Latin-1 is enough, as the encoded
    // text is plain ASCII.
    return QUrl(url_ + (url_.contains('?') ? '&' : '?') + QString::fromLatin1(Encode(query_)));
}

QString HttpRequest::Path() const
{
    return QUrl(url_).path().mid(1);
}

QString HttpRequest::Value(const QString& name) const
{
    // Form fields are searched before the query, and the first match wins. A null value comes back
    // as empty text, so that null always means the name is absent.
    for (const Pairs* pairs : {&fields_, &query_}) {
        for (const auto& [key, value] : *pairs) {
            if (key == name)
                return value.isNull() ? QString("") : value;
        }
    }
    return {};
}

} // namespace corvana
