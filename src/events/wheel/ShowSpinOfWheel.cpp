/*
 * Fills the button's marks from the panel's static queries, and has them refreshed by the panel's
 * closing event.
 */
#include "events/wheel/ShowSpinOfWheel.h"

#include "events/wheel/OpenSpinOfWheel.h"
#include "shell/menu/LowerMenu.h"

namespace corvana {

void ShowSpinOfWheel::Init()
{
    free_ = OpenSpinOfWheel::HasFreeSpin();
    // A counter of 6 sets only free_, 3 gives "3/5", and 0 leaves both marks off.
    counterText_ = OpenSpinOfWheel::HasSpin() && !free_ ? OpenSpinOfWheel::AdSpinsText() : QString();
    emit changed();
}

void ShowSpinOfWheel::Open()
{
    QPointer<OpenSpinOfWheel> panel;
    LowerMenu::Instance->OpenSpinOfWheelPanel(panel);
    panel->OnBeforClose.Set(this, [this] { Init(); });
}

} // namespace corvana
