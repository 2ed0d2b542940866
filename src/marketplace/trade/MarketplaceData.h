#pragma once

#include "base/DateTime.h"
#include "base/Decimal.h"

#include <QString>

#include <cstdint>

namespace corvana {

/// One offer, as it travels to and from the game server.
struct MarketplaceData {
    int ID = 0;      ///< Given by the server.
    QString uuID;    ///< Made by the seller.
    int itemID = 0;  ///< A catalogue ID, not an item code.
    int priceID = 0; ///< Likewise.
    QString userName;
    QString userID;
    int imageID = 0; ///< The seller's lord icon, filled in by the server.
    Decimal itemValue;
    int itemStars = 0;
    Decimal priceValue;
    int princeStars = 0;
    DateTime dateTime; ///< The end of the sale.
    int itemClass = 0;
    int type = 0;
    std::int64_t createTime = 0; ///< Despite its name, the end of the sale too, in Unix seconds.

    static void Fields(auto& self, auto&& field)
    {
        field("ID", self.ID);
        field("uuID", self.uuID);
        field("itemID", self.itemID);
        field("priceID", self.priceID);
        field("userName", self.userName);
        field("userID", self.userID);
        field("imageID", self.imageID);
        field("itemValue", self.itemValue);
        field("itemStars", self.itemStars);
        field("priceValue", self.priceValue);
        field("princeStars", self.princeStars);
        field("dateTime", self.dateTime);
        field("itemClass", self.itemClass);
        field("type", self.type);
        field("createTime", self.createTime);
    }
};

} // namespace corvana
