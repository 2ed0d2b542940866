#include "social/ranking/RankingDownload.h"

#include "base/Log.h"
#include "core/state/GameData.h"
#include "core/wallet/CurrencyManager.h"
#include "persistence/requests/GameServer.h"
#include "platform/Clock.h"

namespace corvana {

namespace {

constexpr double SecondsPerRankingRow = 0.02;
constexpr double ScrollThatLoadsMore = 50;
/// Indexed by RankingType.
constexpr const char* RankingNames[] = {"Points", "Power", "Kills"};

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

RankingDownload::RankingDownload()
{
    message.onReload.Set(this, [this] { FirstLoad(rankingType); });
    ShowOwnRow();
    Clock::Every(this, SecondsPerRankingRow, [this] { ProcessItemQueue(); });
}

void RankingDownload::FirstLoad(RankingType type)
{
    ++listNumber_;
    rankingType = type;
    offset = 0;
    isLoading = false;
    hasMoreData = true;
    itemQueue.clear();
    message.SetLoading();
    // The request goes first: emptying the list scrolls it, which would ask for a page too.
    LoadNextBatch();
    rows_.Clear();
}

void RankingDownload::OnScroll(double scrolledBy)
{
    if (scrolledBy > ScrollThatLoadsMore)
        LoadNextBatch();
}

Task<> RankingDownload::LoadNextBatch()
{
    if (isLoading || !hasMoreData)
        co_return;
    isLoading = true;
    const int askedFor = listNumber_;
    const HttpRequest request = GameServer::Post("v1/Ranking/GetRanking.php")
                                    .Field("offset", offset)
                                    .Field("sortBy", RankingNames[static_cast<int>(rankingType)])
                                    .Field("userID", GameData.userID);
    const HttpReply reply = co_await Http::Send(request);
    if (askedFor != listNumber_)
        co_return;
    isLoading = false;
    TakeReply(reply);
}

void RankingDownload::TakeReply(const HttpReply& reply)
{
    if (!reply.Ok()) {
        Log::Warning(QString("Ranking request returned HTTP %1.").arg(reply.Status));
        Log::Error("Error while downloading data: " + reply.Error);
        ShowFailure("Ranking.error404");
        return;
    }

    QString error;
    const std::optional<RankingData> data = ReadReply<RankingData>(reply.Text(), error);
    if (data && data->rankings) {
        TakePage(*data->rankings, data->userPosition);
        return;
    }
    if (!error.isEmpty())
        Log::Warning("Invalid ranking JSON: " + error);
    else if (!data)
        hasMoreData = false;
    // Without a first page there would be nothing to look at but the spinner.
    if (!error.isEmpty() || offset == 0)
        ShowFailure("Ranking.error405");
}

void RankingDownload::TakePage(std::vector<RankingEntry> entries, std::optional<int> userPosition)
{
    if (entries.empty()) {
        hasMoreData = false;
        if (offset > 0)
            message.Disable();
        return;
    }

    int place = offset;
    for (RankingEntry& entry : entries) {
        entry.id = ++place;
        itemQueue.push_back(std::move(entry));
    }
    offset += itemsPerLoad;
    GameData.globalPos = userPosition.value_or(-1);
    ShowOwnRow();
    message.Disable();
}

void RankingDownload::ShowFailure(const QString& key)
{
    message.SetMessage(key, FromInternetMessage::Type::Error, true);
}

void RankingDownload::ShowOwnRow()
{
    const RankingEntry own{.id = GameData.globalPos,
                           .userID = GameData.userID,
                           .Name = GameData.userName,
                           .ImageID = GameData.LordIconID,
                           .Value = GetValue(rankingType),
                           .flag = GameData.flag};
    rankingItemYou.Init(own, rankingType);
}

void RankingDownload::ProcessItemQueue()
{
    if (itemQueue.empty())
        return;
    // A row fetches its photo when it is made, which is only once it comes into view.
    rows_.Extend(1, [entry = itemQueue.front(), type = rankingType](int) {
        auto* row = new RankingItem;
        row->Init(entry, type);
        return row;
    });
    itemQueue.pop_front();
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
