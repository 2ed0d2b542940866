#include "social/ranking/RankingItem.h"

#include "core/numbers/NumberEncoder.h"
#include "core/text/Language.h"
#include "core/text/StringExtensions.h"

namespace corvana {

namespace {

struct RankingLook {
    const char* icon;
    const char* phrase;
};

/// Indexed by RankingType.
constexpr RankingLook RankingLooks[] = {
    {"icons/points", "Ranking.PointR"},
    {"icons/power", "Ranking.PowerR"},
    {"icons/skull", "Ranking.KillsR"},
};

} // namespace

void RankingItem::Init(const RankingEntry& entry, RankingType type)
{
    const RankingLook& look = RankingLooks[static_cast<int>(type)];
    RankingIcon = look.icon;
    LordRankingValue = Language::Format(look.phrase, StringExtensions::NumberFormat(entry.Value));
    shortValue_ = NumberEncoder::FormatNumber(entry.Value);
    SetPlace(entry.id, {.userID = entry.userID, .userName = entry.Name, .flag = entry.flag, .image = entry.ImageID});
}

} // namespace corvana
