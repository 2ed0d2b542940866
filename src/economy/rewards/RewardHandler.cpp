/*
 * Grants rewards by kind. The factory returns a handler that holds nothing but the kind; its
 * Handle passes the data on to the handler for money, rubies, meat or warp stones, or to the
 * functions for fragments and eggs. What is granted goes into the wallet or backpack, and its row
 * into the list that RewardData refers to. The kinds read different fields of RewardData, so the
 * caller must fill those that its kind needs.
 */
#include "economy/rewards/RewardHandler.h"

#include "base/Log.h"
#include "economy/rewards/ItemGrant.h"
#include "events/checklist/CheckListGenerateDailyTask.h"
#include "inventory/items/BackpackManager.h"

namespace corvana::RewardHandler {

namespace {

constexpr int CommonEggsPerReward = 5;

/// Handles one kind of consumable: a currency with its packs, or warp stones.
class BaseConsumableHandler : public IRewardHandler {
public:
    // Does nothing if the catalogue row is missing or of another kind. A Meat chest whose reward
    // names a money item therefore grants nothing.
    void Handle(const RewardData& data) const override
    {
        if (data.Backpack && data.Backpack->consumableType == GetConsumableType())
            ProcessConsumable(data);
    }

protected:
    virtual ConsumableType GetConsumableType() const = 0;
    virtual void ProcessConsumable(const RewardData& data) const = 0;

    /// The row shows what one pack is worth, however many there are.
    static void AddPacks(const RewardData& data, RewardTypeEnum kind, BacpackItemEnum first, BacpackItemEnum last)
    {
        const Backpack& pack = *data.Backpack;
        // Compares by enum order. An item outside the range is neither added to the backpack nor
        // shown.
        if (pack.Image < first || pack.Image > last)
            return;
        // With a Reward.Value of 3 and a BaseDamage of 500, the backpack gets three packs while
        // the row says 500. CreatePackReward differs here: it multiplies and would say 1'500.
        BackpackManager::Instance->AddConsumable(data.Reward.Value, pack.Image);
        // Warp stones go without an item ID; their card has a picture and texts of its own and
        // needs no catalogue item.
        data.RewardList.push_back({kind, pack.ItemClass, kind == RewardTypeEnum::Time ? 0 : pack.ID, pack.BaseDamage});
    }
};

class MoneyHandler : public BaseConsumableHandler {
    ConsumableType GetConsumableType() const override { return ConsumableType::Money; }

    void ProcessConsumable(const RewardData& data) const override
    {
        // Only the plain currency goes straight to the wallet; other money items are kept in the
        // backpack as packs.
        if (data.Backpack->Image != BacpackItemEnum::Money)
            return AddPacks(data, RewardTypeEnum::CashPack, BacpackItemEnum::Money200, BacpackItemEnum::Money50K);
        GrantCurrency(data.RewardList, RewardTypeEnum::Money, data.Reward.Value);
    }
};

class RubbyHandler : public BaseConsumableHandler {
    ConsumableType GetConsumableType() const override { return ConsumableType::Ruby; }

    void ProcessConsumable(const RewardData& data) const override
    {
        if (data.Backpack->Image != BacpackItemEnum::Ruby)
            return AddPacks(data, RewardTypeEnum::RubiesPack, BacpackItemEnum::Ruby5, BacpackItemEnum::Ruby75);
        GrantCurrency(data.RewardList, RewardTypeEnum::Ruby, data.Reward.Value);
    }
};

class MeatHandler : public BaseConsumableHandler {
    ConsumableType GetConsumableType() const override { return ConsumableType::Meat; }

    void ProcessConsumable(const RewardData& data) const override
    {
        Log::Info(QString("RewardData: %1 x%2").arg(data.Reward.Type).arg(data.Reward.Value));
        // AddPacks may turn the item down, so comparing the sizes tells whether a row was added
        // and is worth logging.
        const std::size_t rowsBefore = data.RewardList.size();
        if (data.Backpack->Image == BacpackItemEnum::Meat) {
            GrantCurrency(data.RewardList, RewardTypeEnum::Meat, data.Reward.Value);
        } else {
            AddPacks(data, RewardTypeEnum::MeatPack, BacpackItemEnum::Meat500, BacpackItemEnum::Meat100K);
        }
        if (data.RewardList.size() > rowsBefore)
            Log::Info(QString("RewardData 2: %1").arg(data.RewardList.size()));
    }
};

class TimeHandler : public BaseConsumableHandler {
    ConsumableType GetConsumableType() const override { return ConsumableType::TimeStone; }

    void ProcessConsumable(const RewardData& data) const override
    {
        AddPacks(data, RewardTypeEnum::Time, BacpackItemEnum::Time5, BacpackItemEnum::Time30);
    }
};

void GrantFragments(const RewardData& data, ItemClass itemClass)
{
    // The number comes from `data.Value`, not from `data.Reward.Value`, and the class from the
    // argument, not from `data.ItemClass`.
    BackpackManager::Instance->AddRandomItemToBackBack(&data.RewardList, itemClass, data.Value.ToInt());
}

void GrantEggs(const RewardData& data)
{
    // The class alone decides the number, and Reward.Value is not read: a Common reward gives 5
    // eggs, a Rare one gives 1.
    const int count = data.ItemClass == ItemClass::Common ? CommonEggsPerReward : 1;
    const BackpackPtr egg = BackpackManager::Instance->AddEggToBackBack(count, data.ItemClass);
    // If the backpack returns no egg, the daily task makes no progress and no row appears.
    if (!egg)
        return;
    CheckListGenerateDailyTask::UpdateTask(CheckListEnum::CollectEggs, count);
    data.RewardList.push_back({RewardTypeEnum::Egg, data.ItemClass, egg->ID, count});
}

void ReportUnknown(const QString& type)
{
    Log::Error("Unknown chest type: " + type);
}

QString NameOf(ConsumableType type)
{
    // A name's position must equal the number of its enumerator. A number outside the list is
    // returned as digits, so the log still identifies it.
    static const QStringList names{"Ruby", "Money",      "Fragment", "TimeStone",  "Meat",
                                   "Hero", "Binoculars", "Egg",      "NotConsume", "Dynamite"};
    const int number = static_cast<int>(type);
    return names.value(number, QString::number(number));
}

QString NameOf(CheckListGlobalChestEnum type)
{
    // Follows the order of CheckListGlobalChestEnum: FragmentRare is number 3 and finds the fourth
    // name. A new enumerator needs its name at the same position.
    static const QStringList names{"Meat", "Money", "Rubies", "FragmentRare", "FragmentLegendary", "Egg"};
    const int number = static_cast<int>(type);
    return names.value(number, QString::number(number));
}

// Chooses by the kind given at construction. For currencies and warp stones the inner handler then
// compares the catalogue row with that kind, whereas fragments and eggs are granted without
// looking at the row.
class ConsumableHandler : public IRewardHandler {
public:
    explicit ConsumableHandler(ConsumableType type) : _consumableType(type) {}

    void Handle(const RewardData& data) const override
    {
        switch (_consumableType) {
        case ConsumableType::Ruby:
            return RubbyHandler().Handle(data);
        case ConsumableType::Money:
            return MoneyHandler().Handle(data);
        case ConsumableType::TimeStone:
            return TimeHandler().Handle(data);
        case ConsumableType::Meat:
            return MeatHandler().Handle(data);
        case ConsumableType::Fragment:
            // Fragments granted by this route are of the Common class; the Rare and Legendary ones
            // come from the chest kinds below.
            return GrantFragments(data, ItemClass::Common);
        case ConsumableType::Egg:
            return GrantEggs(data);
        default:
            // Kinds without a case are logged as an error and grant nothing, but the caller gets
            // no sign of it.
            ReportUnknown(NameOf(_consumableType));
        }
    }

private:
    ConsumableType _consumableType;
};

// The counterpart for chests, which reuses the same inner handlers. Its kinds also fix the class
// of fragments, while the class of eggs still comes from the data.
class GlobalChestHandler : public IRewardHandler {
public:
    explicit GlobalChestHandler(CheckListGlobalChestEnum type) : _chestType(type) {}

    void Handle(const RewardData& data) const override
    {
        switch (_chestType) {
        case CheckListGlobalChestEnum::Meat:
            return MeatHandler().Handle(data);
        case CheckListGlobalChestEnum::Money:
            return MoneyHandler().Handle(data);
        case CheckListGlobalChestEnum::Rubies:
            return RubbyHandler().Handle(data);
        case CheckListGlobalChestEnum::FragmentRare:
            return GrantFragments(data, ItemClass::Rare);
        case CheckListGlobalChestEnum::FragmentLegendary:
            return GrantFragments(data, ItemClass::Legendary);
        case CheckListGlobalChestEnum::Egg:
            return GrantEggs(data);
        }
        // Each enumerator returns above, so only a number cast to the enum gets here; 9, for
        // example, is logged as "9".
        ReportUnknown(NameOf(_chestType));
    }

private:
    CheckListGlobalChestEnum _chestType;
};

} // namespace

// Nothing is granted until Handle is called. The caller owns the handler and can use it for
// several rewards of the same kind, as it keeps no state between calls.
std::unique_ptr<IRewardHandler> RewardHandlerFactory::GetHandler(ConsumableType type)
{
    Log::Info("type: " + NameOf(type));
    return std::make_unique<ConsumableHandler>(type);
}

std::unique_ptr<IRewardHandler> RewardHandlerFactory::GetHandler(CheckListGlobalChestEnum type)
{
    Log::Info("type: " + NameOf(type));
    return std::make_unique<GlobalChestHandler>(type);
}

} // namespace corvana::RewardHandler
