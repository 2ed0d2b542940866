/*
 * Runs HTTP requests, with retries, on one HttpClient that Platform holds. Send loops over
 * attempts; each is shown to the interceptor and then held, answered on the spot, failed because
 * the network is switched off, or put on the wire. Replies come back through FinishLater, except
 * the time-out of a held attempt, and end the task that Send awaits. Everything here counts on the
 * event loop to deliver queued calls.
 */
#include "platform/Http.h"

#include "platform/Clock.h"
#include "platform/Network.h"
#include "platform/Platform.h"

#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QPointer>
#include <QSslConfiguration>
#include <QTimer>

namespace corvana {
namespace {

const char* const TimeoutError = "Request timeout";

class DirectToLoopback : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override
    {
        // A proxy on another machine would take a loopback address for its own, so these requests
        // go direct.
        if (Network::IsLoopback(query.url()))
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        return systemProxyForQuery(query);
    }
};

HttpReply OutcomeOf(QNetworkReply& transfer)
{
    // Without an answer the attribute is empty and the status reads 0, which the next test turns
    // into a connection error. From 400 up Qt reports an error too, but the reply keeps its status
    // and body.
    const int status = transfer.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Also a body that broke off after a good status.
    if (status < 400 && transfer.error() != QNetworkReply::NoError)
        return HttpReply::NoConnection(transfer.errorString());

    HttpReply reply = HttpReply::Answer(status, transfer.readAll());
    // Answer has already written "HTTP/1.1 404"; the reason makes it "HTTP/1.1 404 Not Found".
    if (!reply.Ok())
        reply.Error += ' ' + transfer.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    for (const auto& header : transfer.rawHeaderPairs())
        reply.Headers.emplace_back(header.first, header.second);
    return reply;
}

// Status stays 0 and only the result differs from a lost connection. That decides on a retry:
// SaveTransfer and RemoteSettings try again, Scores and Profile do not.
HttpReply OversizedReply()
{
    HttpReply reply = HttpReply::NoConnection("The reply is too large.");
    reply.Result = HttpResult::DataProcessingError;
    return reply;
}

QHttpPart FormPart(const QString& disposition, const QByteArray& bytes)
{
    QHttpPart part;
    part.setRawHeader("Content-Disposition", "form-data; " + disposition.toUtf8());
    part.setBody(bytes);
    return part;
}

} // namespace

/// The requests of one run; they end with it.
class HttpClient : public QObject {
public:
    Http::Interceptor Interceptor;
    // Counts transfers on the wire and replies queued for delivery.
    int Pending = 0;

    Task<HttpReply> Send(HttpRequest request)
    {
        // The request is taken by value and lives in the coroutine, so this reference holds across
        // every wait below.
        const RetryRule& rule = request.retry_;
        for (size_t failures = 0;; ++failures) {
            HttpReply reply = co_await Attempt(request);
            if (reply.Ok())
                co_return reply;
            if (request.onAttemptFailed_)
                request.onAttemptFailed_(static_cast<int>(failures) + 1, reply);
            // With waits of 2 and 4 seconds, the first failure waits 2, the second 4, and the
            // third finds no entry and is returned: three attempts in all. The report above has
            // run by then, for the last failure too.
            if (failures >= rule.Waits.size() || !rule.When || !rule.When(reply))
                co_return reply;

            if (rule.InGameTime)
                co_await Clock::Delay(rule.Waits[failures]);
            else
                co_await Clock::RealDelay(rule.Waits[failures]);
        }
    }

private:
    using Finish = std::function<void(HttpReply)>;

    // Not a coroutine: it sets the attempt going and returns its task. What happens later works on
    // copies, not on the request reference.
    Task<HttpReply> Attempt(const HttpRequest& request)
    {
        TaskSource<HttpReply> source;
        const Finish finish = [source](HttpReply reply) { source.Finish(std::move(reply)); };
        // An interceptor may keep this function beyond the run; the QPointer then turns a late
        // call into nothing.
        HttpExchange exchange(request, [this, alive = QPointer(this), finish](HttpReply reply) {
            if (alive)
                FinishLater(finish, std::move(reply));
        });
        if (Interceptor)
            Interceptor(exchange);

        // The order is a rule: holding beats an answer, and both work while the network is
        // switched off.
        if (exchange.held_)
            KeepWaiting(finish, request.timeout_);
        else if (exchange.answer_)
            FinishLater(finish, *exchange.answer_);
        else if (Network::IsSwitchedOff())
            FinishLater(finish, HttpReply::NoConnection());
        else
            Follow(Start(request), request, finish);
        return source.Result();
    }

    // Queued, so that the reply arrives on a later turn of the event loop even when it is known at
    // once. The count drops before finish runs, so whatever that sets going no longer sees this
    // reply as pending.
    void FinishLater(const Finish& finish, HttpReply reply)
    {
        ++Pending;
        const auto deliver = [this, finish, reply = std::move(reply)] {
            --Pending;
            finish(reply);
        };
        QMetaObject::invokeMethod(this, deliver, Qt::QueuedConnection);
    }

    void KeepWaiting(const Finish& finish, double timeout)
    {
        held_.push_back(finish);
        // With a time-out of 0, only the function that Hold returned can end the attempt.
        if (timeout > 0)
            Clock::AfterRealTime(this, timeout, [finish] { finish(HttpReply::NoConnection(TimeoutError)); });
    }

    QNetworkAccessManager& Manager()
    {
        // Made for the first request that reaches the wire. The client owns the manager, and the
        // manager takes over the proxy factory.
        if (!manager_) {
            manager_ = new QNetworkAccessManager(this);
            manager_->setProxyFactory(new DirectToLoopback);
        }
        return *manager_;
    }

    QNetworkReply* Start(const HttpRequest& request)
    {
        QNetworkRequest wire(request.Url());
        if (wire.url().scheme() == "https")
            wire.setSslConfiguration(Network::TlsFor(wire.url()));
        // Cookies that a server sets are not stored for later requests.
        wire.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);

        if (request.method_ == "GET")
            return Manager().get(wire);
        if (request.method_ == "HEAD")
            return Manager().head(wire);
        // Tested before the body, so a multipart request sends its fields and files and leaves out
        // what Body() set.
        if (request.multipart_)
            return PostMultipart(wire, request);

        // An empty content type is the mark of a form, so a body of the caller's own needs a type
        // to be sent.
        const bool isForm = request.bodyType_.isEmpty();
        wire.setHeader(QNetworkRequest::ContentTypeHeader,
                       isForm ? "application/x-www-form-urlencoded" : request.bodyType_);
        return Manager().post(wire, isForm ? HttpRequest::Encode(request.fields_) : request.body_);
    }

    QNetworkReply* PostMultipart(const QNetworkRequest& wire, const HttpRequest& request)
    {
        auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        for (const auto& [name, value] : request.fields_)
            form->append(FormPart(QString(R"(name="%1")").arg(name), value.toUtf8()));
        for (const auto& file : request.files_) {
            QHttpPart part = FormPart(QString(R"(name="%1"; filename="%2")").arg(file.Name, file.FileName), file.Bytes);
            part.setHeader(QNetworkRequest::ContentTypeHeader, file.ContentType);
            form->append(part);
        }
        QNetworkReply* transfer = Manager().post(wire, form);
        // Qt reads the parts while it sends, so the form has to live as long as the transfer; as
        // its child it is deleted with it.
        form->setParent(transfer);
        return transfer;
    }

    void Follow(QNetworkReply* transfer, const HttpRequest& request, const Finish& finish)
    {
        ++Pending;
        // Too large, finished and timed out may each call this, but only the first still finds
        // connections to cut. Cutting them must come before abort(), which emits finished itself.
        // Pending falls here and rises again in FinishLater, so the request stays counted until
        // delivery.
        const auto end = [this, transfer, finish](HttpReply reply) {
            if (!transfer->disconnect(this))
                return;
            if (transfer->isRunning())
                transfer->abort();
            transfer->deleteLater();
            --Pending;
            FinishLater(finish, std::move(reply));
        };

        const qint64 limit = request.maxReplyBytes_;
        connect(transfer, &QNetworkReply::readyRead, this, [transfer, limit, end] {
            // The body is not read before the end, so bytesAvailable is all that has arrived. A
            // reply of exactly the limit passes.
            if (transfer->bytesAvailable() > limit)
                end(OversizedReply());
        });
        connect(transfer, &QNetworkReply::finished, this, [transfer, end] { end(OutcomeOf(*transfer)); });
        // The wire runs on the machine's time, whatever the game's clock is made to do.
        if (request.timeout_ > 0)
            QTimer::singleShot(qRound(request.timeout_ * 1000), transfer,
                               [end] { end(HttpReply::NoConnection(TimeoutError)); });
    }

    QNetworkAccessManager* manager_ = nullptr;
    std::vector<Finish> held_; ///< A task that nobody can finish any more would be cancelled.
};

// Attempt looks at the answer as soon as the interceptor returns, so it has to be given before
// that. A second answer replaces the first.
void HttpExchange::Answer(HttpReply reply)
{
    answer_ = std::move(reply);
}

// The returned function may be kept after this exchange is gone.
std::function<void(HttpReply)> HttpExchange::Hold()
{
    held_ = true;
    return finish_;
}

Task<HttpReply> Http::Send(HttpRequest request)
{
    return Platform::State<HttpClient>().Send(std::move(request));
}

int Http::Pending()
{
    return Platform::State<HttpClient>().Pending;
}

// Takes effect from the next attempt, including retries of requests already under way.
void Http::Intercept(Interceptor interceptor)
{
    Platform::State<HttpClient>().Interceptor = std::move(interceptor);
}

} // namespace corvana
