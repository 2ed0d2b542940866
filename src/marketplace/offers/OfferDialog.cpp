/*
 * Prepares the parts of an offer that its dialogs have in common: both goods, their looks and the
 * expiry text. All of it is set during construction and exposed as CONSTANT, so the text does not
 * count down while the dialog is open.
 */
#include "marketplace/offers/OfferDialog.h"

#include "core/numbers/NumberEncoder.h"
#include "core/text/Language.h"
#include "core/text/Timer.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

namespace {

QString ExpiryText(DateTime end)
{
    if (end <= Clock::UtcNow())
        return Language::Load("Marketplace.OfferExpired");
    return Language::Format("Marketplace.OfferExpires", Timer::FormatUntil(end));
}

} // namespace

OfferDialog::OfferDialog(const MarketplaceData& offer)
    : sellItem(offer), goods_(Goods::OfferedIn(offer)), price_(Goods::AskedIn(offer)),
      TimeValue(ExpiryText(offer.dateTime))
{
}

// Takes the amounts as parameters because the buying and the withdrawing dialog show different
// ones. Derived classes call it in their constructor, before QML reads the constant looks.
void OfferDialog::ShowAmounts(const Decimal& goods, const Decimal& price)
{
    goodsLook_ = goods_.Look(NumberEncoder::FormatNumber(goods));
    priceLook_ = price_.Look(NumberEncoder::FormatNumber(price));
}

void OfferDialog::HandleShowItem()
{
    SoundManager::Play(SoundManager::Click);
}

} // namespace corvana
