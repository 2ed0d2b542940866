/*
 * Fetches a translation over HTTP and hands it to a callback. A failed request, an unreadable body
 * and a malformed segment all end the same way: one logged error, then the callback with false and
 * an empty text.
 */
#include "social/translation/GoogleTranslator.h"

#include "base/Json.h"
#include "base/Log.h"
#include "platform/BuildSettings.h"
#include "platform/Http.h"

namespace corvana {

namespace {

/// The reply's first element lists the segments, and each segment begins with its translation.
std::optional<QString> JoinSegments(const QByteArray& body, QString& error)
{
    const std::optional<Json> reply = Json::Parse(body, &error);
    if (!reply)
        return std::nullopt;
    // Set after parsing, so that the parser's own message survives a failure there. It serves both
    // the shape check and the loop below.
    error = "The reply holds no list of segments.";
    if (!reply->IsArray() || !(*reply)[0].IsArray())
        return std::nullopt;

    QString translation;
    // A body such as [[["Hallo ","Hello "],["Welt","world"]]] gives "Hallo Welt". One malformed
    // segment discards the whole text, while an empty list gives an empty translation that counts
    // as success.
    for (const Json& segment : (*reply)[0].Items()) {
        if (!segment.IsArray() || segment.Size() == 0)
            return std::nullopt;
        translation += segment[0].ToString();
    }
    return translation;
}

} // namespace

QString GoogleTranslator::ServiceUrl = BuildSettings::TranslateUrl;

Task<> GoogleTranslator::TranslateText(QString sourceLanguage, QString targetLanguage, QString sourceText,
                                       Reply callback)
{
    constexpr double TimeoutSeconds = 10;
    const HttpRequest request = HttpRequest::Get(ServiceUrl + "translate_a/single")
                                    .Query("client", "gtx")
                                    .Query("sl", sourceLanguage)
                                    .Query("tl", targetLanguage)
                                    .Query("dt", "t")
                                    .Query("q", sourceText)
                                    .Timeout(TimeoutSeconds);
    const HttpReply reply = co_await Http::Send(request);

    QString error;
    const std::optional<QString> translation = reply.Ok() ? JoinSegments(reply.Body, error) : std::nullopt;
    if (!translation)
        Log::Error(reply.Ok() ? "JSON Parsing Error: " + error : reply.Error);
    callback(translation.has_value(), translation.value_or(""));
}

} // namespace corvana
