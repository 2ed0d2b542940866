/*
 * Offers sound effects by name and control of the music through static calls, so no object has to
 * exist first. Effects take their volume from GameData at the moment they are played, but the
 * music takes its volume from the caller, who must call Music again after a change.
 */
#pragma once

#include <QString>

namespace corvana {

/// Plays named effects at the player's effects volume, and the music.
class SoundManager {
public:
    // The text, not the constant's name, is what Audio looks up, so it has to match a clip.
    static constexpr char Click[] = "Click";
    static constexpr char UIError[] = "UIError";
    static constexpr char CollectPoints[] = "CollectPoints";
    static constexpr char MissionSuccess[] = "MissionSuccess";
    static constexpr char Update[] = "Update";
    static constexpr char Disemble[] = "Disemble";
    static constexpr char Bloop[] = "Bloop";
    static constexpr char SpinWheel[] = "SpinWheel";
    static constexpr char Purchased[] = "Purchased";
    static constexpr char PanelOpen[] = "PanelOpen";
    static constexpr char PanelClose[] = "PanelClose";
    static constexpr char Open[] = "Open";
    static constexpr char Close[] = "Close";
    static constexpr char Punch[] = "Punch";
    static constexpr char EggCrunch[] = "EggCrunch";
    static constexpr char Switch[] = "Switch";
    static constexpr char Collect[] = "Collect";
    static constexpr char Buy[] = "Buy";
    static constexpr char TapNotification[] = "TapNotification";
    static constexpr char CashRegisterPurchase[] = "CashRegisterPurchase";
    static constexpr char BonusPoints[] = "BonusPoints";
    static constexpr char Yes[] = "Yes";

    // Returns at once while the effects volume is 0 or less; otherwise a name without a clip is
    // logged and nothing plays.
    static void Play(const QString& name);
    /// Sets the music's volume; 0 pauses it, and more resumes it.
    static void Music(float value);
};

} // namespace corvana
