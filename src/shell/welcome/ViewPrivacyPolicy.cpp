/*
 * Stores the key whose presence keeps ShowPP from opening the notice again.
 */
#include "shell/welcome/ViewPrivacyPolicy.h"

#include "platform/Settings.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

void ViewPrivacyPolicy::Okay()
{
    SoundManager::Play(SoundManager::Click);
    Settings::SetInt(AcceptedSetting, 1);
    Close();
}

} // namespace corvana
