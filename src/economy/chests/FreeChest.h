#pragma once

#include "economy/shop/ShopCard.h"

namespace corvana {

/// The shop's card of the free chest. Its price line is the timer, which is written only when something happens.
class FreeChest : public ShopCard {
public:
    FreeChest();

    void HandleOpen() override { OpenFreeChest(); }
    void OpenFreeChest();

private:
    static QString TimerLine();

    ShopCardFace Describe() const override;
};

} // namespace corvana
