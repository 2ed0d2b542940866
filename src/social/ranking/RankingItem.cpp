/*
 * Turns one Ranking into the texts and icon of a row. The value is kept twice, as a full number
 * inside a translated phrase and as a short form, and the place and player go on to PlaceRow.
 */
#include "social/ranking/RankingItem.h"

#include "core/numbers/NumberEncoder.h"
#include "core/text/Language.h"
#include "core/text/StringExtensions.h"

namespace corvana {

namespace {

constexpr char pointsSprite[] = "icons/points";
constexpr char powerSprite[] = "icons/power";
constexpr char killsSprite[] = "icons/skull";

struct RankingLook {
    const char* icon;
    const char* phrase;
};

/// Indexed by RankingType.
constexpr RankingLook RankingLooks[] = {
    {pointsSprite, "Ranking.PointR"},
    {powerSprite, "Ranking.PowerR"},
    {killsSprite, "Ranking.KillsR"},
};

} // namespace

void RankingItem::Init(const Ranking& ranking)
{
    // The type is used as an index: Power is 1 and picks the power icon with "Ranking.PowerR". A
    // new type needs an entry at the same position in the table.
    const RankingLook& look = RankingLooks[static_cast<int>(ranking.rankingType)];
    RankingIcon = look.icon;
    LordRankingValue = Language::Format(look.phrase, StringExtensions::NumberFormat(ranking.Value));
    shortValue_ = NumberEncoder::FormatNumber(ranking.Value);
    SetPlace(ranking.ID,
             {.userID = ranking.accoundID, .userName = ranking.Name, .flag = ranking.Flag, .image = ranking.IconID});
}

} // namespace corvana
