#pragma once

#include "base/Callback.h"
#include "base/Service.h"
#include "base/Task.h"

#include <vector>

namespace corvana {

/// One timed event as the game server announces it.
struct EventSetting {
    int id = 0; ///< A new number starts a new event record.
    QString type;
    QString dtStart;  ///< UTC, as "yyyy-MM-dd HH:mm:ss".
    int duration = 0; ///< In hours.
    int extraData = 0;

    static void Fields(auto& self, auto&& field)
    {
        field("id", self.id);
        field("type", self.type);
        field("dtStart", self.dtStart);
        field("duration", self.duration);
        field("extraData", self.extraData);
    }
};

/// Asks the game server when the merge event runs, and decides whether its button is on the main screen.
class Load : public QObject, public Service<Load> {
public:
    /// For the event's button, which starts hidden: whether it is shown now. It refreshes itself on every call.
    Callback<bool> weaponryAppreciation;

    /// Fetches and applies the settings; from then on every new level tests the button again.
    Task<> Init();

private:
    void Apply(const std::vector<EventSetting>& settings);
    /// Tells the button whether the event is open to the player now.
    void HandleNewLevel();
};

} // namespace corvana
