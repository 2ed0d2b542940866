#pragma once

#include "base/Callback.h"
#include "kit/RowModel.h"

namespace corvana {

class ToggleListener;

/// The choice of how long an offer stays on sale. Its buttons are numbered from 1; each longer one is unlocked once.
class ToggleGroupManager : public QObject {
public:
    ToggleGroupManager();

    static int HoursOf(int number);

    /// Of ToggleListener.
    RowModel toggles;
    Callback<int> OnToggleSelected;

private:
    void OnToggleChanged(const ToggleListener& pressed);
    static void OnLockClick(ToggleListener& toggle);

    int selected = 1;
};

} // namespace corvana
