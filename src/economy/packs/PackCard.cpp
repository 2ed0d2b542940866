/*
 * Takes a card from tap to purchase. HandleOpen checks the rubies and opens a dialog, whose
 * callback runs HandlePurchaseConfirmation; that pays, fills the backpack, shows the rewards and
 * starts the lock. Describe builds the card's face from the offer and the lock.
 */
#include "economy/packs/PackCard.h"

#include "core/numbers/NumberEncoder.h"
#include "core/wallet/CurrencyManager.h"
#include "economy/packs/ViewBuyItem.h"
#include "economy/rewards/RewardListManager.h"
#include "economy/shortage/ViewNotEnough.h"
#include "inventory/items/BackpackManager.h"
#include "shell/look/UIManager.h"
#include "shell/panels/PanelManager.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

// The span is stored without copying the packs, so the table behind it must outlive the card.
PackCard::PackCard(const PackOffer& offer, const QString& settingPrefix, RewardTypeEnum rowType,
                   std::span<const Pack> packs)
    : offer_(offer), rowType_(rowType), packs_(packs), lock_(settingPrefix, offer.ID)
{
}

void PackCard::HandleOpen()
{
    if (!ViewNotEnough::EnsureEnough(BacpackItemEnum::Ruby, offer_.Cost))
        return;
    auto* dialog = PanelManager::Instance->Open<ViewBuyItem>(offer_);
    dialog->OnPurchaseConfirmation.Set(this, [this] { HandlePurchaseConfirmation(); });
    if (rowType_ == RewardTypeEnum::Meat)
        SoundManager::Play(SoundManager::Open);
}

void PackCard::HandlePurchaseConfirmation()
{
    CurrencyManager::Instance->SpendRubies(offer_.Cost);
    RewardRows rows;
    // There is no early exit because several rows may match one size, and each adds one pack and
    // one reward row. Every offer's count needs a row in the table, since the rubies are already
    // spent by now.
    for (const Pack& pack : packs_) {
        if (pack.Count != offer_.Count)
            continue;
        BackpackManager::Instance->AddConsumable(1, pack.Code);
        rows.push_back({.RewardType = rowType_, .RewardClass = pack.RowClass, .Value = pack.Value});
    }
    RewardListManager::Instance->ShowRewards(rows);
    // A free card never starts the lock, and Describe does not ask for it either.
    if (offer_.Cost != 0)
        lock_.Start();
    Refresh();
    TrackPurchase(offer_.ID);
}

ShopCardFace PackCard::Describe() const
{
    ShopCardFace face{
        .Title = NumberEncoder::Format(offer_.Count),
        .Picture = offer_.Icon,
        .Price = NumberEncoder::Format(offer_.Cost),
        .PriceIcon = UIManager::rubby,
    };
    if (offer_.Cost != 0)
        face.LockDuring(lock_.Wait());
    return face;
}

} // namespace corvana
