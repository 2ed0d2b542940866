#include "marketplace/create/ToggleGroupManager.h"

#include "core/state/GameData.h"
#include "marketplace/create/ViewUnlockBox.h"
#include "shell/panels/PanelManager.h"

namespace corvana {

ToggleGroupManager::ToggleGroupManager()
{
    GameData.SellTimeB.resize(Durations.size());
}

void ToggleGroupManager::OnToggleChanged(int number)
{
    if (number == selected || AllLocks().value(number - 1, true))
        return;
    selected = number;
    emit changed();
    OnToggleSelected(number);
}

void ToggleGroupManager::OnLockClick(int number)
{
    const int index = number - 1;
    if (!AllLocks().value(index, false))
        return;
    auto* box = PanelManager::Instance->Open<ViewUnlockBox>(Durations[index].Hours, Durations[index].Rubies);
    box->onUnlock.Add(box, [index] { GameData.SellTimeB[index] = 1; });
    box->onUnlock.Add(this, [this] { emit changed(); });
}

QList<int> ToggleGroupManager::AllHours()
{
    QList<int> hours;
    for (const Duration& duration : Durations)
        hours.append(duration.Hours);
    return hours;
}

QList<bool> ToggleGroupManager::AllLocks()
{
    QList<bool> locks;
    for (const int unlocked : GameData.SellTimeB)
        locks.append(unlocked == 0);
    return locks;
}

} // namespace corvana
