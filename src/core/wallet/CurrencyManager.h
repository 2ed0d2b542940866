#pragma once

#include "base/BigInt.h"
#include "base/Callback.h"
#include "base/Decimal.h"
#include "base/Service.h"
#include "inventory/items/BacpackItemEnum.h"

#include <QObject>

#include <cstdint>

namespace corvana {

/// The wallet. Amounts of 0 or less are ignored, and so is everything before Init; a debit beyond the balance is
/// refused. With `onlyAdd` only the balance changes: no lifetime total, no text, no check-list report.
class CurrencyManager : public QObject, public Service<CurrencyManager> {
public:
    // The new texts for the top bar.
    Callback<QString> dolarsText;
    Callback<QString> rubiesText;

    void Init() { init = true; }

    // For a new game and a restored save; these also work before Init.
    void SetCoins(const BigInt& value) { _coins = value; }
    void SetMeats(const BigInt& value) { _meats = value; }
    void SetRubies(std::int64_t value) { _rubies = value; }

    void AddDollars(const BigInt& amount, bool onlyAdd = false);
    /// Drops the fraction.
    void AddMoney(const Decimal& amount, bool onlyAdd = false);
    void SpendMoney(const BigInt& amount, bool onlyAdd = false);
    void AddMeat(const BigInt& amount, bool onlyAdd = false);
    /// Drops the fraction.
    void AddMeat(const Decimal& amount, bool onlyAdd = false);
    void AddMeat(std::int64_t amount, bool onlyAdd = false) { AddMeat(BigInt(amount), onlyAdd); }
    void SpendMeat(const BigInt& amount, bool onlyAdd = false);
    void AddRubies(std::int64_t amount);
    void SpendRubies(std::int64_t amount);
    void AddPoints(std::int64_t amount);

    BigInt Money() const { return _coins; }
    BigInt Meat() const { return _meats; }
    std::int64_t Rubies() const;
    Decimal Points() const;
    Decimal Damage() const;
    Decimal DPS() const;

    // For an amount that names its currency by item code: Money, Ruby or Meat.
    static bool IsCurrency(BacpackItemEnum code);
    BigInt Balance(BacpackItemEnum currency) const;
    void Add(BacpackItemEnum currency, const BigInt& amount);
    void Spend(BacpackItemEnum currency, const BigInt& amount);

    /// The code is that of a currency, or that of an item whose stack in the backpack is the balance.
    bool HasEnoughCurrency(BacpackItemEnum code, const BigInt& amount) const;

private:
    bool Credit(BigInt& balance, const BigInt& amount) const;
    bool Debit(BigInt& balance, const BigInt& amount, const QString& operation) const;

    bool init = false;
    BigInt _coins;
    BigInt _meats;
    BigInt _rubies;
};

} // namespace corvana
