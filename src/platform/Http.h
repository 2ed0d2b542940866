#pragma once

#include "base/Task.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <concepts>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace corvana {

enum class HttpResult {
    Success,
    ConnectionError,     ///< No answer: no network, refused, untrusted certificate or timed out.
    ProtocolError,       ///< The server answered with a status of 400 or above.
    DataProcessingError, ///< The answer could not be taken in, for example because it was too large.
};

using HttpHeaders = std::vector<std::pair<QByteArray, QByteArray>>;

/// How a request ended.
struct HttpReply {
    HttpResult Result = HttpResult::ConnectionError;
    int Status = 0; ///< 0 when there was no answer.
    QByteArray Body;
    QString Error;
    HttpHeaders Headers;

    bool Ok() const { return Result == HttpResult::Success; }
    QString Text() const { return QString::fromUtf8(Body); }
    /// The header's value, whatever the case of its name; empty when there is none.
    QString Header(const QByteArray& name) const;

    static HttpReply Answer(int status, QByteArray body = {});
    static HttpReply NoConnection(QString error = "Cannot connect to destination host");
};

/// Which replies are worth another attempt, and how long to wait before each. The default tries once.
struct RetryRule {
    std::vector<double> Waits; ///< Seconds before the second attempt, the third, and so on.
    std::function<bool(const HttpReply&)> When;
    bool InGameTime = false; ///< The waits stand still in the background.

    /// Waits 2 s and 4 s; after a connection or data-processing error, or status 408, 429 or above 499.
    static RetryRule SaveTransfer();
    /// Waits 2 s of game time twice; after any failure.
    static RetryRule RemoteSettings();
    /// Waits 1 s and 2 s; after a connection error or status 500 to 599.
    static RetryRule Scores();
    /// Waits 1 s and 2 s; after a connection error or a status above 499.
    static RetryRule Profile();
};

/// A request, built in one expression: `HttpRequest::Post(url).Field("userID", id).Timeout(10)`.
/// Fields travel as a URL-encoded form, or as multipart once there is a file or Multipart() was called.
class HttpRequest {
public:
    struct Attachment {
        QString Name;
        QByteArray Bytes;
        QString FileName;
        QString ContentType;
    };
    using FailureReport = std::function<void(int attempt, const HttpReply&)>;

    static HttpRequest Get(QString url);
    static HttpRequest Head(QString url);
    static HttpRequest Post(QString url);

    HttpRequest& Query(QString name, QString value);
    HttpRequest& Query(QString name, std::integral auto value) { return Query(std::move(name), TextOf(value)); }
    HttpRequest& Field(QString name, QString value);
    HttpRequest& Field(QString name, std::integral auto value) { return Field(std::move(name), TextOf(value)); }
    HttpRequest& File(QString name, QByteArray bytes, QString fileName, QString contentType);
    HttpRequest& Multipart();
    /// A body of the caller's own in place of a form.
    HttpRequest& Body(QByteArray bytes, QString contentType);
    /// Real seconds that one attempt may take in all; without it there is no limit.
    HttpRequest& Timeout(double seconds);
    HttpRequest& Retry(RetryRule rule);
    /// Called after every failed attempt (counted from 1), for log lines. It may outlive the sender.
    HttpRequest& OnAttemptFailed(FailureReport report);
    /// A longer reply is a data-processing error. The default is 16 MiB.
    HttpRequest& MaxReplyBytes(qint64 bytes);

    const QByteArray& Method() const { return method_; }
    QUrl Url() const;
    /// The address's path without its first slash, such as "v1/Check.php".
    QString Path() const;
    /// The form field or query value of that name; a null text when there is none.
    QString Value(const QString& name) const;
    const std::vector<Attachment>& Files() const { return files_; }
    double TimeoutSeconds() const { return timeout_; }

private:
    friend class HttpClient;
    using Pairs = std::vector<std::pair<QString, QString>>;

    HttpRequest(QByteArray method, QString url);

    static QByteArray Encode(const Pairs& pairs);

    template <std::integral T>
    static QString TextOf(T value)
    {
        if constexpr (std::same_as<T, bool>)
            return value ? "true" : "false";
        else
            return QString::number(value);
    }

    QByteArray method_;
    QString url_;
    Pairs query_;
    Pairs fields_;
    std::vector<Attachment> files_;
    bool multipart_ = false;
    QByteArray body_;
    QString bodyType_;
    double timeout_ = 0;
    qint64 maxReplyBytes_ = 16 * 1024 * 1024;
    RetryRule retry_;
    FailureReport onAttemptFailed_;
};

/// One attempt of a request as an interceptor sees it. Left alone, it goes on to the network.
class HttpExchange {
public:
    const HttpRequest& Request;

    void Answer(HttpReply reply);
    /// Leaves the attempt unanswered until the returned function is called, or its time-out passes on the Clock.
    std::function<void(HttpReply)> Hold();

private:
    friend class HttpClient;

    HttpExchange(const HttpRequest& request, std::function<void(HttpReply)> finish)
        : Request(request), finish_(std::move(finish))
    {
    }

    std::function<void(HttpReply)> finish_;
    std::optional<HttpReply> answer_;
    bool held_ = false;
};

/// Sends every HTTP request of the game.
class Http {
public:
    using Interceptor = std::function<void(HttpExchange&)>;

    /// Ends with the last attempt's reply, never inside the call and never with an exception.
    /// The request runs to its end even when nobody waits for it any more.
    static Task<HttpReply> Send(HttpRequest request);

    /// Attempts whose reply is still to come. Held ones, and requests waiting to retry, do not count.
    static int Pending();
    /// Shows every attempt to the interceptor first; an empty function removes it.
    static void Intercept(Interceptor interceptor);
};

} // namespace corvana
