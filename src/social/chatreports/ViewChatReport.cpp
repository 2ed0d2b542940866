/*
 * Checks a report with Objection, posts it and closes the form without waiting for the reply.
 * SubmitChatReport is a free function that owns its request and callback, so it can finish after
 * the form has closed.
 */
#include "social/chatreports/ViewChatReport.h"

#include "base/Log.h"
#include "core/state/GameData.h"
#include "core/text/Language.h"
#include "persistence/requests/ReplyErrors.h"

namespace corvana {

namespace {

/// No member of the form, which is gone before a slow reply comes.
Task<> SubmitChatReport(HttpRequest request, Callback<> onReply)
{
    const auto reply = co_await GameServer::Ask<bool>(request);
    // The callback needs only an HTTP success; a reply that then reports failure still ends the
    // loading state and is logged.
    if (reply.http.Ok())
        onReply();
    if (!reply.IsSuccess())
        Log::Error(ComplaintAbout(reply));
}

} // namespace

void ViewChatReport::ToggleReason(int reason)
{
    // Ticking 2 and then 4 leaves only box 4 ticked; ticking 4 again gives -1, which stands for no
    // box.
    checkedReason_ = checkedReason_ == reason ? -1 : reason;
    selectedReason = static_cast<ReportReason>(reason);
    emit changed();
}

void ViewChatReport::Send()
{
    errorText = Language::Load(Objection());
    loading = Objection().isEmpty();
    emit changed();
    if (!loading) {
        emit refused();
        return;
    }

    Callback<> onReply;
    onReply.Set(this, [this] {
        loading = false;
        emit changed();
    });
    // Objection has already turned away a missing reason, so selectedReason holds a value when it
    // is dereferenced here.
    SubmitChatReport(GameServer::Post("v1/Chat/Report.php")
                         .Field("submitterID", GameData.userID)
                         .Field("reportedID", reported_.Player().userID)
                         .Field("textMessage", reported_.chatData.message)
                         .Field("report", inputField)
                         .Field("reportType", static_cast<int>(*selectedReason))
                         .Field("server", GetServer(reported_.chatData)),
                     std::move(onReply));
    Close();
}

QString ViewChatReport::Counter() const
{
    // The limit itself is allowed: 100 characters show plainly, 101 turn red and make Objection
    // refuse the report.
    const QString pattern = inputField.size() > Length ? "<color=red>%1</color>/%2" : "%1/%2";
    return pattern.arg(inputField.size()).arg(Length);
}

QString ViewChatReport::Objection() const
{
    if (!selectedReason)
        return "Report.ReportReason";
    if (inputField.size() > Length)
        return "Report.TextToLong";
    if (selectedReason == ReportReason::Others && inputField.isEmpty())
        return "Report.DescriptionRequired";
    return {};
}

} // namespace corvana
