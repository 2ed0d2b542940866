#pragma once

#include "base/DateTime.h"
#include "base/Decimal.h"

#include <QString>

namespace corvana {

enum class SellStatus { Sell, Sold, Unsold };

/// One of the player's own offers on the marketplace.
struct SBackpack {
    /// One side of the deal.
    struct Simple {
        int itemID = 0; ///< A catalogue ID; the currencies are the rows 9000 to 9002.
        Decimal Value;
        int Stars = 0;

        static void Fields(auto& self, auto&& field)
        {
            field("itemID", self.itemID);
            field("Value", self.Value);
            field("Stars", self.Stars);
        }
    };

    QString uuID;
    Simple sell;
    Simple get;
    SellStatus Sale = SellStatus::Sell;
    DateTime EndTime;
    QString buyerName;
    QString buyerID;

    static void Fields(auto& self, auto&& field)
    {
        field("uuID", self.uuID);
        field("sell", self.sell);
        field("get", self.get);
        field("Sale", self.Sale);
        field("EndTime", self.EndTime);
    }
};

} // namespace corvana
