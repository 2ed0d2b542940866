#pragma once

#include "economy/rewards/RewardList.h"
#include "kit/ItemLook.h"

namespace corvana {

/// What a card says about one reward row. A row that cannot be described has a blank face.
struct RewardFace {
    QString cardImage;
    QString cardName;
    /// How many items, or empty.
    QString cartCount;
    /// How much of a currency or an effect, or empty.
    QString value;
    /// The rarity's name, for built gear only.
    QString itemClass;
    QString message;
    bool puzzle = false;
    QColor cardClass = Qt::transparent;
    QColor cardFrame = Qt::transparent;

    static RewardFace Of(const RewardList& row);

    /// For the kit's RewardCard and ItemCell, wherever a prize is shown before it is won.
    ItemLook Look() const;
};

} // namespace corvana
