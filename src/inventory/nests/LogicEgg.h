#pragma once

#include <QObject>

namespace corvana {

/// Keeps GameData.incubatorEnds, the number of hatched eggs that the badges show.
class LogicEgg : public QObject {
public:
    LogicEgg();

private:
    static void CountHatched();
};

} // namespace corvana
