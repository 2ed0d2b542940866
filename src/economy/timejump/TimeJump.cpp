/*
 * Draws the shop card of a time jump from its offer, and opens the purchase dialog with that same
 * offer.
 */
#include "economy/timejump/TimeJump.h"

#include "core/numbers/NumberEncoder.h"
#include "core/state/GameData.h"
#include "core/text/Language.h"
#include "economy/timejump/ViewTimeJump.h"
#include "shell/look/UIManager.h"
#include "shell/panels/PanelManager.h"

namespace corvana {

QString JumpOffer::Length() const
{
    // Part hours survive here: 90 minutes gives 1.5, where Jump::Hours gives 1.
    return Language::Format("TimeWrap.Hours", (Decimal(jumpTime) / 60).Normalized());
}

void TimeJump::HandleOpen()
{
    PanelManager::Instance->Open<ViewTimeJump>(offer_);
}

ShopCardFace TimeJump::Describe() const
{
    ShopCardFace face{
        .Title = Language::Load(offer_.NameKey),
        .Picture = offer_.Picture,
        .Amount = offer_.Length(),
        .Price = NumberEncoder::Format(offer_.price),
        .PriceIcon = UIManager::rubby,
    };
    // A price of zero marks the ad offer, which shows its wait; only priced cards carry the badge
    // number.
    if (offer_.price == 0)
        face.OfferForAd({GameData.timeNextEgg}, "Shop.TimeWrap.ReadyNow");
    else
        face.Count = count;
    return face;
}

} // namespace corvana
