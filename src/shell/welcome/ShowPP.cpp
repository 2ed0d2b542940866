/*
 * Opens the privacy notice at least five seconds after Show and once no intro card is up. The
 * stored key's presence decides, whatever its value.
 */
#include "shell/welcome/ShowPP.h"

#include "platform/Settings.h"
#include "shell/panels/PanelManager.h"
#include "shell/welcome/GameIntro.h"
#include "shell/welcome/ViewPrivacyPolicy.h"

namespace corvana {

Task<> ShowPP::Show()
{
    co_await Clock::Delay(5);
    co_await Clock::Until([] { return !GameIntro::Instance->IsActive(); });
    if (!Settings::HasKey(ViewPrivacyPolicy::AcceptedSetting))
        PanelManager::Instance->Open<ViewPrivacyPolicy>();
}

} // namespace corvana
