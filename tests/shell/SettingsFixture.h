#pragma once

#include "support/GameTest.h"

namespace corvana {

class SettingsFixture : public GameTest {
protected:
    /// From the main screen to one of the settings menu's panels.
    void OpenSetting(const QString& button)
    {
        if (!Shows("LordPanel"))
            Click("lord");
        if (!Shows("ViewSetting"))
            Click("LordPanel/settings");
        Click("ViewSetting/" + button);
    }
};

} // namespace corvana
