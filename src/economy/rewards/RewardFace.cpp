/*
 * Turns a reward row into the picture, colours and texts of a card. RewardFace::Of looks up the
 * row's kind in RewardKinds and its item in the catalogue, then leaves the texts to FillGoodsFace
 * for kinds with a name key and to FillItemFace for the others. Look reduces the finished face to
 * what the kit's widgets show. An unknown kind, or a missing item that the kind depends on, ends
 * in a blank face instead of an error.
 */
#include "economy/rewards/RewardFace.h"

#include "base/Log.h"
#include "core/numbers/NumberEncoder.h"
#include "core/text/Language.h"
#include "inventory/items/BackpackManager.h"
#include "inventory/items/ItemLooks.h"
#include "shell/look/ColorClass.h"
#include "shell/look/UIManager.h"

#include <algorithm>

namespace corvana {

namespace {

// Says where a kind gets its picture and texts. A kind without a NameKey takes its texts from the
// catalogue item and must have no Picture either, because RewardFace::Of insists on an item only
// when the Picture is missing.
struct RewardKind {
    RewardTypeEnum Type;
    /// Null for the kinds that show a catalogue item.
    const char* Picture = nullptr;
    // Its presence selects FillGoodsFace, which also loads MessageKey, so the two are set
    // together.
    const char* NameKey = nullptr;
    const char* MessageKey = nullptr;
    // Above 0, the row's value is a number of pieces and this percentage becomes the effect text.
    int DamagePercent = 0;
};

constexpr RewardKind RewardKinds[] = {
    {RewardTypeEnum::Point, UIManager::points, "RewardCard.Type.Points", "RewardCard.Points"},
    {RewardTypeEnum::Money, UIManager::dollar, "RewardCard.Type.Dollars", "RewardCard.Dollars"},
    {RewardTypeEnum::Ruby, UIManager::rubby, "RewardCard.Type.Rubis", "RewardCard.Rubies"},
    {RewardTypeEnum::Card},
    {RewardTypeEnum::Gear},
    {RewardTypeEnum::Time, UIManager::warpStone, "RewardCard.Type.Time", "RewardCard.Time"},
    {RewardTypeEnum::Meat, UIManager::meat, "RewardCard.Type.Meat", "RewardCard.Meat"},
    {RewardTypeEnum::Binoculars, UIManager::binoculars, "RewardCard.Type.Binoculars", "RewardCard.Binoculars"},
    {RewardTypeEnum::CashPack, UIManager::cash, "RewardCard.Type.CashPack", "RewardCard.Type.CashPack"},
    {RewardTypeEnum::RubiesPack, UIManager::packOfRubies, "RewardCard.Type.RubiesPack", "RewardCard.Type.RubiesPack"},
    {RewardTypeEnum::MeatPack, UIManager::packOfMeat, "RewardCard.Type.MeatPack", "RewardCard.Type.MeatPack"},
    {RewardTypeEnum::Egg, nullptr, "RewardCard.Type.Egg", "RewardCard.Egg"},
    {RewardTypeEnum::Ticket, UIManager::trainTicket, "RewardCard.Type.Ticket", "RewardCard.Type.Ticket"},
    {RewardTypeEnum::Dynamite25, UIManager::dynamite25, "Backpack/Item8002", "RewardCard.Dynamite", 25},
    {RewardTypeEnum::Dynamite50, UIManager::dynamite50, "Backpack/Item8002", "RewardCard.Dynamite", 50},
    {RewardTypeEnum::Dynamite100, UIManager::dynamite100, "Backpack/Item8002", "RewardCard.Dynamite", 100},
    {RewardTypeEnum::WAEnergy, UIManager::wa_energy, "RewardCard.Type.WAEnergy", "RewardCard.WAEnergy"},
};

QString DescribeItemType(ItemType type)
{
    static constexpr std::pair<ItemType, const char*> keys[] = {
        {ItemType::Knife, "RewardCard.WeaponKnife"}, {ItemType::Sword, "RewardCard.WeaponSword"},
        {ItemType::Shield, "RewardCard.Shield"},     {ItemType::Pet, "RewardCard.Pet"},
        {ItemType::Egg, "RewardCard.Egg"},
    };
    for (const auto& [known, key] : keys) {
        if (known == type)
            return Language::Load(key);
    }
    // Any other item type leaves the card without a message.
    return {};
}

void FillItemFace(RewardFace& face, const RewardList& row, const Backpack& item)
{
    face.cardName = item.Name;
    face.cartCount = row.Value.ToString();
    face.message = DescribeItemType(item.ItemType);
    face.puzzle = row.RewardType == RewardTypeEnum::Card;
    // Card rows get no class name; RewardCard passes on an empty string for them.
    if (!face.puzzle)
        face.itemClass = ClassNameOf(row.RewardClass);
}

void FillGoodsFace(RewardFace& face, const RewardList& row, const RewardKind& kind)
{
    face.cardName = Language::Load(kind.NameKey);
    face.message = Language::Load(kind.MessageKey);
    // Three pieces of Dynamite25 give a cartCount of "3" and a value text made from 25. The other
    // kinds here leave cartCount empty and put the amount itself into `value`.
    if (kind.DamagePercent > 0) {
        face.cartCount = row.Value.ToString();
        face.value = Language::Format("ViewReward.Damage", kind.DamagePercent);
    } else if (kind.Type == RewardTypeEnum::Time) {
        face.value = Language::Format("ViewReward.m", row.Value);
    } else {
        face.value = NumberEncoder::FormatNumber(row.Value);
    }
}

bool IsPackRow(const RewardList& row)
{
    // Depends on the enum keeping the pack kinds together between these two.
    return row.RewardType >= RewardTypeEnum::CashPack && row.RewardType <= RewardTypeEnum::MeatPack;
}

} // namespace

RewardFace RewardFace::Of(const RewardList& row)
{
    const RewardKind* kind = std::ranges::find(RewardKinds, row.RewardType, &RewardKind::Type);
    if (kind == std::end(RewardKinds))
        return {};
    // Looked up even for kinds with their own picture, because pack rows take their name and
    // description from the item further down.
    const BackpackPtr item = BackpackManager::Instance->FindRow(row.ItemID);
    if (!kind->Picture && !item) {
        Log::Warning(QString("BackpackManager not found: %1").arg(row.ItemID));
        return {};
    }

    RewardFace face;
    // An egg mixes both sources: it has no picture of its own, so the image comes from the item,
    // while its name key supplies the texts.
    face.cardImage = kind->Picture ? kind->Picture : BackpackManager::GetSprite(item->Image);
    face.cardClass = ColorClass::GetClassColor(row.RewardClass);
    face.cardFrame = ColorClass::GetClassFColor(row.RewardClass);
    if (kind->NameKey)
        FillGoodsFace(face, row, *kind);
    else
        FillItemFace(face, row, *item);
    // A pack row that names no item has the ID 0, which is also that of the first knife.
    if (IsPackRow(row) && item && item->ItemType == ItemType::Consumable) {
        // Replaces the general pack texts that FillGoodsFace has just set, so it has to come after
        // that call.
        face.cardName = item->Name;
        face.message = item->Desc;
    }
    return face;
}

ItemLook RewardFace::Look() const
{
    // A count takes precedence over an amount: a cartCount of "3" shows as "x3", and without one
    // `value` is shown unchanged.
    const QString amount = cartCount.isEmpty() ? value : "x" + cartCount;
    return {.picture = cardImage, .color = cardClass, .frameColor = cardFrame, .count = amount, .name = cardName};
}

} // namespace corvana
