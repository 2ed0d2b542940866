/*
 * Sends one request to the cloud translation service and passes the raw reply on; a failure ends
 * in the log.
 */
#include "social/translation/RealTimeTranslator.h"

#include "base/Log.h"
#include "platform/BuildSettings.h"
#include "platform/Http.h"

namespace corvana {

Task<> RealTimeTranslator::TranslateMessage(QString message, QString targetLanguage,
                                            std::function<void(const QString&)> respond)
{
    // Held for the whole call, since the key goes into the query and must later be cut out of an
    // error's text.
    const QString apiKey = BuildSettings::CloudTranslateKey;
    const HttpRequest request = HttpRequest::Get(BuildSettings::CloudTranslateUrl + QString("language/translate/v2"))
                                    .Query("key", apiKey)
                                    .Query("q", message)
                                    .Query("target", targetLanguage);
    HttpReply reply = co_await Http::Send(request);
    if (!reply.Ok())
        Log::Error(reply.Error.remove(apiKey)); // An error's text may quote the address.
    else if (respond)
        respond(reply.Text());
}

} // namespace corvana
