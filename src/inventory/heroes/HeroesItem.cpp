/*
 * Backs one hero's row: it sells levels, opens the hero's view and feeds the row's texts and
 * colours. After a level is bought or gear changes, the hero's stats are recomputed first, then
 * the next price, and the player's power last. UpdatePowerUI() alone is the cheap refresh that
 * leaves stats and power as they are.
 */
#include "inventory/heroes/HeroesItem.h"

#include "core/game/Game.h"
#include "core/numbers/NumberEncoder.h"
#include "core/text/Language.h"
#include "core/wallet/CurrencyManager.h"
#include "economy/shortage/ViewNotEnough.h"
#include "inventory/heroes/HeroesManager.h"
#include "inventory/heroes/ViewHero.h"
#include "kit/Colors.h"
#include "shell/look/UIManager.h"
#include "shell/panels/PanelManager.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

namespace {

/// The hero with whom every game begins.
constexpr int ChampionID = 12;

} // namespace

HeroesItem::HeroesItem(Hero& hero, const Hero* prev) : item(hero), prev(prev)
{
    // Stats are refreshed here without touching the player's power, which a mere opening of the
    // panel does not change.
    HeroesManager::UpdateHeroAttributes(item);
    UpdatePowerUI();
}

void HeroesItem::Buy()
{
    if (!Pay())
        return;
    SoundManager::Play(SoundManager::Click);
    // The level rises only after payment and before the update, so that stats and the next price
    // are worked out for the new level.
    ++item.Count;
    OnUpdatePower();
    emit levelGained();
    // The panel refreshes all its rows here, as a purchase lowers the balance and can reveal the
    // next hero.
    onBought();
}

bool HeroesItem::Pay()
{
    CurrencyManager& wallet = *CurrencyManager::Instance;
    // Recomputed instead of reading the stored Price, so the charge fits the current level and
    // discount.
    const BigInt price = item.UpdatePrice();
    if (item.Rubies)
        return ViewNotEnough::TryPay(BacpackItemEnum::Ruby, price);
    // Too little money ends the purchase quietly; the ruby branch above leaves both the check and
    // the payment to TryPay().
    if (wallet.Money() < price)
        return false;
    wallet.SpendMoney(price);
    return true;
}

void HeroesItem::Open()
{
    if (item.Count == 0) {
        SoundManager::Play(SoundManager::UIError);
        return;
    }
    SoundManager::Play(SoundManager::Click);
    // The view's constructor recomputes the hero before this callback can be attached, so its
    // first update goes unheard and the call below makes up for it.
    PanelManager::Instance->Open<ViewHero>(item)->onUpdate.Set(this, [this] { OnUpdatePower(); });
    // The view has emptied the slots whose items are gone.
    OnUpdatePower();
}

void HeroesItem::OnUpdatePower()
{
    HeroesManager::UpdateHeroAttributes(item);
    UpdatePowerUI();
    Game::Instance->UpdatePower();
}

void HeroesItem::UpdatePowerUI()
{
    item.UpdatePrice();
    emit changed();
}

int HeroesItem::ID() const
{
    return item.ID;
}

QString HeroesItem::ItemName() const
{
    return Language::Load(item.Name);
}

QString HeroesItem::Portrait() const
{
    // IDs start at 1, sprite indexes at 0.
    return HeroesManager::Instance->GetSprite(item.ID - 1);
}

QColor HeroesItem::Background() const
{
    if (item.Rubies)
        return ColorsExtra::LightPink;
    return item.ID == ChampionID ? ColorsExtra::LightGreen : QColor(Qt::transparent);
}

bool HeroesItem::IsPaidInRubies() const
{
    return item.Rubies;
}

QString HeroesItem::CoinIcon() const
{
    return item.Rubies ? UIManager::rubby : UIManager::dollar;
}

bool HeroesItem::IsShown() const
{
    // The first row has no predecessor and always shows. Others wait until the hero above is
    // owned, except the ruby hero and the champion.
    return !prev || prev->Count > 0 || item.Rubies || item.ID == ChampionID;
}

int HeroesItem::ItemCount() const
{
    return item.Count;
}

QString HeroesItem::BuyPrice() const
{
    return NumberEncoder::FormatNumber(item.Price);
}

bool HeroesItem::CanBuy() const
{
    // Money alone also lights the ruby button, which then leads to the shortage dialog.
    const CurrencyManager& wallet = *CurrencyManager::Instance;
    return wallet.Money() >= item.Price || (item.Rubies && wallet.HasEnoughCurrency(BacpackItemEnum::Ruby, item.Price));
}

HeroStats HeroesItem::Stats() const
{
    if (item.Count > 0)
        return HeroStats::Of(item.Damage, item.DPS, item.Critical, item.Defence);
    // An unowned ruby hero previews its base stats; other unowned heroes show only question marks.
    if (item.Rubies)
        return HeroStats::Of(item.BaseDamage, item.BaseDPS, item.BaseCritical, item.BaseDefence);
    return {"???", "???", "???", "???"};
}

} // namespace corvana
