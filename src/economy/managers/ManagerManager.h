#pragma once

#include <QString>

namespace corvana {

class ManagerItem;

/// The table of the twelve upgrade cards, in the order of their panel.
class ManagerManager {
public:
    static int Count();
    /// A new card, owned by the caller.
    static ManagerItem* Create(int index);
    /// Empty outside the table.
    static QString GetSprite(int index);
};

} // namespace corvana
