#pragma once

#include "base/Service.h"

#include <QString>

#include <vector>

namespace corvana {

/// A picture that players can post. Its number is what travels.
struct Emoticon {
    int ID = 0;
    QString Name;
    QString Image;
};

/// Holds the set of emoticons.
class EmoticonManager : public Service<EmoticonManager> {
public:
    static inline auto& Self = Instance;

    EmoticonManager();

    /// In the picker's order.
    std::vector<Emoticon> emoticons;

    /// A plain face for a number that this version does not know.
    QString ImageOf(int id) const;
};

} // namespace corvana
