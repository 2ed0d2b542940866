/*
 * Downloads a ranking page by page and turns its entries into rows. FirstLoad and OnScroll start
 * the loading through PagedList, PageRequest describes the next page, and TakeReply checks the
 * answer before TakePage queues the rows. The player's own row is kept apart from the list and
 * filled from GameData, with only its place coming from the server.
 */
#include "social/ranking/RankingDownload.h"

#include "base/Log.h"
#include "core/state/GameData.h"
#include "core/wallet/CurrencyManager.h"
#include "persistence/requests/GameServer.h"

namespace corvana {

namespace {
constexpr double ScrollThatLoadsMore = 50;
/// Indexed by RankingType.
constexpr const char* RankingNames[] = {"Points", "Power", "Kills"};

// Both fields are optional, so a reply without rankings can be told from one whose list is empty.
struct RankingData {
    std::optional<std::vector<RankingEntry>> rankings;
    std::optional<int> userPosition;

    static void Fields(auto& self, auto&& field)
    {
        field("rankings", self.rankings);
        field("userPosition", self.userPosition);
    }
};

} // namespace

void RankingDownload::FirstLoad(RankingType type)
{
    // The type is set before loading starts, because PageRequest reads it for the sort order.
    rankingType = type;
    PagedList::FirstLoad();
}

void RankingDownload::OnScroll(double scrolledBy)
{
    if (scrolledBy > ScrollThatLoadsMore)
        LoadNextBatch();
}

HttpRequest RankingDownload::PageRequest() const
{
    return GameServer::Post("v1/Ranking/GetRanking.php")
        .Field("offset", offset)
        .Field("sortBy", RankingNames[static_cast<int>(rankingType)])
        .Field("userID", GameData.userID);
}

bool RankingDownload::TakeReply(const HttpReply& reply)
{
    if (!reply.Ok()) {
        Log::Warning(QString("Ranking request returned HTTP %1.").arg(reply.Status));
        Log::Error("Error while downloading data: " + reply.Error);
        ShowError("Ranking.error404");
        return false;
    }

    QString error;
    const std::optional<RankingData> data = ReadReply<RankingData>(reply.Text(), error);
    if (data && data->rankings) {
        TakePage(*data->rankings, data->userPosition);
        return true;
    }

    // Text that cannot be parsed shows an error on any page. A reply that gives neither data nor a
    // parse error ends the list, and is shown as an error only when offset is 0.
    if (!error.isEmpty())
        Log::Warning("Invalid ranking JSON: " + error);
    else if (!data)
        hasMoreData = false;
    // Without a first page there would be nothing to look at but the spinner.
    if (!error.isEmpty() || offset == 0)
        ShowError("Ranking.error405");
    return false;
}

void RankingDownload::TakePage(std::vector<RankingEntry> entries, std::optional<int> userPosition)
{
    // An empty page marks the end of the ranking. The message is removed only if earlier pages
    // exist.
    if (entries.empty()) {
        hasMoreData = false;
        if (offset > 0)
            message.Disable();
        return;
    }

    // Places go on from the offset and replace the id the server sent: with an offset of 50, the
    // first entry gets place 51.
    int place = offset;
    for (RankingEntry& entry : entries) {
        entry.id = ++place;
        // The row is not built here but when the queued function runs, so the function keeps its
        // own copy of the entry.
        itemQueue.push_back([this, entry] { return InstantiateRankingItem(entry); });
    }
    // -1 stands for a reply without a position. It has to be stored before ShowOwnRow() reads it.
    GameData.globalPos = userPosition.value_or(-1);
    ShowOwnRow();
    message.Disable();
}

QObject* RankingDownload::InstantiateRankingItem(const RankingEntry& entry) const
{
    auto* row = new RankingItem;
    row->Init({.ID = entry.id,
               .accoundID = entry.userID,
               .Name = entry.Name,
               .Value = entry.Value,
               .IconID = entry.ImageID,
               .Flag = entry.flag,
               .rankingType = rankingType});
    return row;
}

void RankingDownload::ShowOwnRow()
{
    // Uses the local name, portrait, flag and value, so this row can differ from the player's
    // entry in the downloaded list.
    rankingItemYou.Init({.ID = GameData.globalPos,
                         .accoundID = GameData.userID,
                         .Name = GameData.userName,
                         .Value = GetValue(rankingType),
                         .IconID = GameData.LordIconID,
                         .Flag = GameData.flag,
                         .rankingType = rankingType});
}

Decimal RankingDownload::GetValue(RankingType type)
{
    switch (type) {
    case RankingType::Points:
        return CurrencyManager::Instance->Points();
    case RankingType::Power:
        return GameData.LordPower;
    case RankingType::Kills:
        return GameData.GlobalMonsterKills;
    }
    return 0;
}

} // namespace corvana
