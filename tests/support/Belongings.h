#pragma once

#include "core/wallet/CurrencyManager.h"
#include "inventory/items/BackpackManager.h"

namespace corvana {

// Short ways to what the player owns, with or without a window.

inline CurrencyManager& Wallet()
{
    return *CurrencyManager::Instance;
}

inline BackpackManager& Bag()
{
    return *BackpackManager::Instance;
}

inline Decimal Owned(BacpackItemEnum code)
{
    return Bag().CountOf(code);
}

} // namespace corvana
