#pragma once

#include <QObject>

namespace corvana {

/// Brings a running expedition home and keeps its badge up to date, whether or not the centre is open.
class LogicAdventurerCenter : public QObject {
public:
    LogicAdventurerCenter();

    void HandleGameLoaded();
    void UpdateGUI();
};

} // namespace corvana
