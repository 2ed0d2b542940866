/*
 * Moves the save text between the game and the server. An upload is sealed by
 * SecureDataCompressor, measured, and posted with retries; it counts as done only if the server
 * says so in words. A download takes the same path backwards and sorts its end into OK, NOTFOUND,
 * CORRUPTED or ERROR, so that a caller can tell a player without a save from a save that could not
 * be read or fetched.
 */
#include "persistence/cloud/SaveToServer.h"

#include "base/Log.h"
#include "persistence/cloud/SecureDataCompressor.h"
#include "persistence/requests/GameServer.h"
#include "platform/BuildSettings.h"
#include "platform/Elsewhere.h"

namespace corvana {

namespace {

using TransferResult = SaveDataResult::ResultEnum;

constexpr char phpURL[] = "v1/Save/Save.php";
constexpr char phpURLoad[] = "v1/Save/Load.php";

/// The server gives its word either as the whole body or as the envelope's status, in any case.
bool ReplySays(const HttpReply& reply, const QString& word)
{
    // Trimmed so that a bare "OK" with a line break after it still matches "ok".
    const QString text = reply.Text().trimmed();
    const std::optional<Status<bool>> envelope = FromJsonText<Status<bool>>(text);
    return (envelope ? envelope->status : text).compare(word, Qt::CaseInsensitive) == 0;
}

bool IsSuccessfulSaveResponse(const HttpReply& reply)
{
    // An HTTP success alone is not enough: a 200 whose body is some other text is a failed save.
    return reply.Ok() && (ReplySays(reply, "success") || ReplySays(reply, "ok"));
}

bool IsNotFoundError(const HttpReply& reply)
{
    return reply.Status == 404 || ReplySays(reply, "NOT_FOUND");
}

// Takes the usual transfer rule but gives up at once on a missing save, since asking again would
// not make it appear.
RetryRule DownloadRetryRule()
{
    RetryRule rule = RetryRule::SaveTransfer();
    // The old test is copied into the capture before rule.When is replaced; a lambda that read
    // rule.When itself would end up calling itself.
    rule.When = [isTransient = rule.When](const HttpReply& reply) {
        return !IsNotFoundError(reply) && isTransient(reply);
    };
    return rule;
}

void LogUploadFailure(int attempt, const HttpReply& reply)
{
    Log::Error(QString("Attempt %1 exception: %2").arg(attempt).arg(reply.Error));
}

void LogDownloadFailure(int attempt, const HttpReply& reply)
{
    // A player without a save is an ordinary outcome and is not logged as an error.
    if (!IsNotFoundError(reply))
        Log::Error(QString("Download attempt %1 failed: HTTP %2, %3").arg(attempt).arg(reply.Status).arg(reply.Error));
}

SaveDataResult HandleSuccessfulResponse(const HttpReply& reply)
{
    try {
        // Thrown so that an empty body ends in the same catch as a failed decryption, as
        // CORRUPTED.
        if (reply.Body.isEmpty())
            throw std::runtime_error("Empty response data");
        return {SecureDataCompressor::DecryptAndDecompress(reply.Body, BuildSettings::CloudPassword),
                TransferResult::OK};
    } catch (const std::runtime_error& error) {
        Log::Error(QString("Decryption error: %1").arg(error.what()));
        return {{}, TransferResult::CORRUPTED};
    }
}

SaveDataResult HandleErrorResponse(const HttpReply& reply)
{
    QString error;
    // Only the parse error matters here; the parsed value is discarded. A body that cannot be
    // parsed gives an ERROR without text, any other gives the HTTP status and error as its text.
    ReadReply<Status<bool>>(reply.Text(), error);
    if (!error.isEmpty()) {
        Log::Error("Error handling response: " + error);
        return {{}, TransferResult::ERROR};
    }
    return {QString("HTTP %1: %2").arg(reply.Status).arg(reply.Error), TransferResult::ERROR};
}

} // namespace

Task<TransferResult> SaveToServer::SendAsync(QString data, QString user)
{
    if (data.isEmpty() || user.isEmpty())
        co_return TransferResult::ERROR;

    // The lambda owns a copy of the text, so the work does not depend on this coroutine's
    // variables.
    const Task<QByteArray> sealing =
        Elsewhere::Run([data] { return SecureDataCompressor::CompressAndEncrypt(data, BuildSettings::CloudPassword); });
    const QByteArray envelope = co_await sealing;
    // Measures the sealed envelope, IV included, not the text: a longer text passes if it
    // compresses well. Exactly 51,200 bytes are still accepted.
    if (envelope.size() > MaxUploadBytes) {
        Log::Error("Przekroczono limit 50 KB!");
        co_return TransferResult::ERROR;
    }

    const HttpRequest request = GameServer::Post(phpURL)
                                    .Field("userID", user)
                                    .File("saveData", envelope, "save.bin", "application/octet-stream")
                                    .Retry(RetryRule::SaveTransfer())
                                    .OnAttemptFailed(LogUploadFailure);
    const HttpReply reply = co_await Http::Send(request);
    co_return IsSuccessfulSaveResponse(reply) ? TransferResult::OK : TransferResult::ERROR;
}

Task<SaveDataResult> SaveToServer::DownloadFileAsync(QString userID, bool backup)
{
    // A blank id can have no save, so it is answered without a request.
    if (userID.trimmed().isEmpty())
        co_return SaveDataResult{"Missing userId", TransferResult::NOTFOUND};

    const HttpRequest request = GameServer::Post(phpURLoad)
                                    .Field("userID", userID.trimmed())
                                    .Field("backup", backup)
                                    .Retry(DownloadRetryRule())
                                    .OnAttemptFailed(LogDownloadFailure);
    const HttpReply reply = co_await Http::Send(request);
    if (reply.Ok())
        co_return HandleSuccessfulResponse(reply);
    // Tested before the general error, or a missing save would be reported as ERROR.
    if (IsNotFoundError(reply))
        co_return SaveDataResult{{}, TransferResult::NOTFOUND};
    co_return HandleErrorResponse(reply);
}

Task<> SaveToServer::DownloadFile(std::function<void(const SaveDataResult&)> callback, QString userID, bool backup)
{
    // The callback gets a reference to this local, so it must copy whatever it wants to keep.
    const SaveDataResult result = co_await DownloadFileAsync(userID, backup);
    if (callback)
        callback(result);
}

} // namespace corvana
