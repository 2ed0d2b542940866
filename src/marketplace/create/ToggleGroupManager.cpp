/*
 * Builds one button per sale duration, keeps a single one chosen and sells the locked ones for
 * rubies. A press on a button comes back to OnToggleChanged, which updates them all and then
 * reports the number. A press on a lock opens a box, and its onUnlock both records the purchase in
 * GameData and unlocks the button.
 */
#include "marketplace/create/ToggleGroupManager.h"

#include "core/state/GameData.h"
#include "marketplace/create/ToggleListener.h"
#include "marketplace/create/ViewUnlockBox.h"
#include "shell/panels/PanelManager.h"

#include <array>

namespace corvana {

namespace {

struct SaleDuration {
    int Hours;
    int Rubies;
};

// Button numbers start at 1 and indices at 0, so number 2 is the entry {12, 5}: 12 hours for 5
// rubies.
constexpr std::array<SaleDuration, 5> SaleDurations{{{8, 0}, {12, 5}, {24, 50}, {72, 250}, {168, 500}}};

} // namespace

ToggleGroupManager::ToggleGroupManager()
{
    // Gives each duration an entry, so that the index in the loop below stays in range.
    GameData.SellTimeB.resize(SaleDurations.size());
    for (int number = 1; number <= std::ssize(SaleDurations); ++number) {
        ToggleListener* toggle = toggles.Append(new ToggleListener(number, HoursOf(number)));
        toggle->onClick.Set(this, [this, toggle] { OnToggleChanged(*toggle); });
        toggle->onLockClick.Set(this, [toggle] { OnLockClick(*toggle); });
        // An entry of 0 means locked; OnLockClick writes a 1 once the duration is unlocked.
        toggle->SetUnlock(GameData.SellTimeB[number - 1] == 0);
        // Follows SetUnlock because Set ignores a locked button. OnToggleSelected is not raised
        // for this first choice.
        toggle->Set(number == selected);
    }
}

int ToggleGroupManager::HoursOf(int number)
{
    // A number outside 1 to 5 throws here instead of reading past the table.
    return SaleDurations.at(number - 1).Hours;
}

void ToggleGroupManager::OnToggleChanged(const ToggleListener& pressed)
{
    selected = pressed.Number;
    for (ToggleListener* toggle : toggles.Rows<ToggleListener>())
        toggle->Set(toggle == &pressed);
    OnToggleSelected(selected);
}

void ToggleGroupManager::OnLockClick(ToggleListener& toggle)
{
    const int index = toggle.Number - 1;
    auto* box = PanelManager::Instance->Open<ViewUnlockBox>(SaleDurations[index].Hours, SaleDurations[index].Rubies);
    // What has been paid for is kept even if the button is gone by then.
    box->onUnlock.Add(box, [index] { GameData.SellTimeB[index] = 1; });
    // This only removes the lock; the player still has to press the button to choose it.
    box->onUnlock.Add(&toggle, [&toggle] { toggle.Unlock(); });
}

} // namespace corvana
