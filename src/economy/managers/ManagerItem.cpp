/*
 * Carries out what the upgrade cards share: pricing, drawing and buying a level. Buy runs BuyItem
 * and then redraws the card, whether or not the purchase succeeded. Levels live in GameData and
 * are reached through Level and SetLevel, so a subclass can keep its level elsewhere.
 */
#include "economy/managers/ManagerItem.h"

#include "core/numbers/MathEx.h"
#include "core/numbers/NumberEncoder.h"
#include "core/state/GameData.h"
#include "core/text/Language.h"
#include "core/wallet/CurrencyManager.h"
#include "economy/managers/ViewManagerInfo.h"
#include "shell/panels/PanelManager.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

QString ManagerItem::Name() const
{
    return Language::Load(QString("Managers.%1.Name").arg(terms_.Phrase));
}

BigInt ManagerItem::Price() const
{
    // The discount comes off first and every step truncates, so the order changes the price.
    const BigInt base = IsDiscounted() ? MathEx::CalculatePriceAfterDiscount(terms_.cena) : BigInt(terms_.cena);
    return MathEx::PriceForBaseLevel(base, 0, Level(), terms_.procent);
}

void ManagerItem::UpdatePriceUI()
{
    priced_ = Level() < FirstUnpricedLevel();
    // A level above the maximum is written back as the maximum, and the texts below are made from
    // the corrected level.
    if (Level() > terms_.Maximum)
        SetLevel(terms_.Maximum);
    BuyPrice = priced_ ? NumberEncoder::FormatNumber(Price()) : MaxText();
    ReduceCost = FaceText();
    Count = QString::number(Level());
    // Must precede the signal, because changed also announces the padlock and the buyable state.
    UpdateButtonUI();
    emit changed();
}

void ManagerItem::UpdateButtonUI()
{
    Padlock = Level() == 0;
    buyable_ = CanBuy();
}

void ManagerItem::Buy()
{
    // At the maximum a press does nothing at all, not even the error sound.
    if (Level() >= terms_.Maximum)
        return;
    SoundManager::Play(BuyItem() ? SoundManager::Click : SoundManager::UIError);
    UpdatePriceUI();
}

bool ManagerItem::BuyItem()
{
    if (!CanBuy())
        return false;
    // Price depends on the current level, so the money is taken before the level rises; the other
    // way round would charge for the level after.
    CurrencyManager::Instance->SpendMoney(Price());
    SetLevel(Level() + 1);
    AfterPurchase();
    // Lets the panel redraw its other cards too, since the spent money or a new discount can
    // change what they show.
    onUpdateUI();
    emit bought();
    return true;
}

void ManagerItem::ShowInfo()
{
    SoundManager::Play(SoundManager::Click);
    auto* info = PanelManager::Instance->Open<ViewManagerInfo>(ViewManagerInfo::Content{
        .Title = Name(),
        .Description = Language::Load(QString("Managers.%1.Desc").arg(terms_.Phrase)),
        .FromText = getTextFrom(),
        .ToText = getTextTo(),
        .cost = Price(),
        .Icon = Sprite(),
    });
    // Confirming goes through Buy, so the level and the money are checked again at that moment.
    info->onConfirmUpdate.Set(this, [this] { Buy(); });
}

QString ManagerItem::getTextFrom() const
{
    return Level() >= FirstUnpricedLevel() ? MaxText() : Effect(Level());
}

QString ManagerItem::getTextTo() const
{
    return Level() + 1 >= FirstUnpricedLevel() ? MaxText() : Effect(Level() + 1);
}

int ManagerItem::Level() const
{
    // The member pointer selects this card's field in GameData; a card whose terms hold null there
    // must override both accessors.
    return GameData.*terms_.Level;
}

void ManagerItem::SetLevel(int level)
{
    GameData.*terms_.Level = level;
}

bool ManagerItem::CanBuy() const
{
    return Level() < terms_.Maximum && CurrencyManager::Instance->Money() >= Price();
}

QString ManagerItem::MaxText()
{
    return Language::Load("Managers.Max");
}

} // namespace corvana
