/*
 * Keeps the balances of coins, meat and rubies and records what passes through them. Changes go
 * through Credit or Debit, which decide whether the amount is accepted; only then do the totals,
 * texts and task reports follow. Add, Spend and Balance choose the currency by item code and use
 * the same paths. Points, damage and DPS are held in GameData instead.
 */
#include "core/wallet/CurrencyManager.h"

#include "base/Log.h"
#include "core/numbers/NumberEncoder.h"
#include "core/state/GameData.h"
#include "events/checklist/CheckListGenerateDailyTask.h"
#include "inventory/items/BackpackManager.h"

namespace corvana {

void CurrencyManager::AddDollars(const BigInt& amount, bool onlyAdd)
{
    // Credit must stand first: it changes the balance even when onlyAdd then ends the method.
    if (!Credit(_coins, amount) || onlyAdd)
        return;
    GameData.GlobalDollars += amount;
    dolarsText(NumberEncoder::FormatNumber(_coins));
    CheckListGenerateDailyTask::UpdateTask(CheckListEnum::CollectMoney, Decimal::FromBig(amount));
}

void CurrencyManager::AddMoney(const Decimal& amount, bool onlyAdd)
{
    // An amount of 12.7 adds 12, while 0.9 becomes 0 and is ignored.
    AddDollars(amount.ToBig(), onlyAdd);
}

void CurrencyManager::SpendMoney(const BigInt& amount, bool onlyAdd)
{
    if (!Debit(_coins, amount, "SpendMoney") || onlyAdd)
        return;
    GameData.SpendDollars += amount;
    dolarsText(NumberEncoder::FormatNumber(_coins));
    CheckListGenerateDailyTask::UpdateTask(CheckListEnum::SpendMoney, Decimal::FromBig(amount));
}

// Meat has no text callback, unlike coins and rubies.
void CurrencyManager::AddMeat(const BigInt& amount, bool onlyAdd)
{
    if (!Credit(_meats, amount) || onlyAdd)
        return;
    GameData.GlobalMeat += amount;
    CheckListGenerateDailyTask::UpdateTask(CheckListEnum::CollectMeat, Decimal::FromBig(amount));
}

void CurrencyManager::AddMeat(const Decimal& amount, bool onlyAdd)
{
    AddMeat(amount.ToBig(), onlyAdd);
}

void CurrencyManager::SpendMeat(const BigInt& amount, bool onlyAdd)
{
    if (!Debit(_meats, amount, "SpendMeat") || onlyAdd)
        return;
    GameData.SpendMeat += amount;
    CheckListGenerateDailyTask::UpdateTask(CheckListEnum::SpendMeat, Decimal::FromBig(amount));
}

void CurrencyManager::AddRubies(std::int64_t amount)
{
    if (!Credit(_rubies, amount))
        return;
    // Summed as BigInt so that the addition itself cannot overflow, then converted back for
    // storage.
    GameData.GlobalRubies = (BigInt(GameData.GlobalRubies) + amount).ToLong();
    rubiesText(NumberEncoder::FormatNumber(BigInt(Rubies())));
}

void CurrencyManager::SpendRubies(std::int64_t amount)
{
    if (!Debit(_rubies, amount, "SpendRubies"))
        return;
    GameData.SpendRubies = (BigInt(GameData.SpendRubies) + amount).ToLong();
    rubiesText(NumberEncoder::FormatNumber(BigInt(Rubies())));
}

void CurrencyManager::AddPoints(std::int64_t amount)
{
    // Does not pass through Credit, so a negative amount lowers the points.
    GameData.Points += amount;
}

std::int64_t CurrencyManager::Rubies() const
{
    return _rubies.ToLong();
}

Decimal CurrencyManager::Points() const
{
    return GameData.Points;
}

Decimal CurrencyManager::Damage() const
{
    return GameData.Damage;
}

Decimal CurrencyManager::DPS() const
{
    return GameData.DPS;
}

bool CurrencyManager::IsCurrency(BacpackItemEnum code)
{
    return code == BacpackItemEnum::Money || code == BacpackItemEnum::Meat || code == BacpackItemEnum::Ruby;
}

BigInt CurrencyManager::Balance(BacpackItemEnum currency) const
{
    // The assert is absent from release builds, where any other code would fall through to coins;
    // test with IsCurrency first.
    Q_ASSERT(IsCurrency(currency));
    if (currency == BacpackItemEnum::Ruby)
        return Rubies();
    return currency == BacpackItemEnum::Meat ? _meats : _coins;
}

void CurrencyManager::Add(BacpackItemEnum currency, const BigInt& amount)
{
    Q_ASSERT(IsCurrency(currency));
    if (currency == BacpackItemEnum::Ruby)
        AddRubies(amount.ToLong());
    else if (currency == BacpackItemEnum::Meat)
        AddMeat(amount);
    else
        AddDollars(amount);
}

// Returns nothing, and a refusal shows only in the log, so callers that hand something over in
// return need HasEnoughCurrency beforehand.
void CurrencyManager::Spend(BacpackItemEnum currency, const BigInt& amount)
{
    Q_ASSERT(IsCurrency(currency));
    if (currency == BacpackItemEnum::Ruby)
        SpendRubies(amount.ToLong());
    else if (currency == BacpackItemEnum::Meat)
        SpendMeat(amount);
    else
        SpendMoney(amount);
}

bool CurrencyManager::HasEnoughCurrency(BacpackItemEnum code, const BigInt& amount) const
{
    // Otherwise a negative price would pass against any normal balance.
    if (amount < 0)
        return false;
    if (IsCurrency(code))
        return Balance(code) >= amount;
    // Without a backpack or a stack the answer is false, even for an amount of 0. Fractions of a
    // stack do not count: 2.9 fragments cover 2 but not 3.
    const BackpackPtr stack = BackpackManager::Instance ? BackpackManager::Instance->FindOwned(code) : nullptr;
    return stack && stack->Fragments.ToBig() >= amount;
}

bool CurrencyManager::Credit(BigInt& balance, const BigInt& amount) const
{
    if (!init || amount <= 0)
        return false;
    balance += amount;
    return true;
}

// Checks before it subtracts, so a refused debit leaves the balance whole: from 50, a debit of 80
// is refused and one of 50 leaves 0. The operation name serves only the log.
bool CurrencyManager::Debit(BigInt& balance, const BigInt& amount, const QString& operation) const
{
    if (!init || amount <= 0)
        return false;
    if (balance < amount) {
        Log::Warning(operation + " rejected: insufficient balance.");
        return false;
    }
    balance -= amount;
    return true;
}

} // namespace corvana
