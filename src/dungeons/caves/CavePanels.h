#pragma once

#include "shell/panels/PanelManager.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

enum class CavePanelSound { None, PanelOpen };

/// Closes the remembered panel, or opens a new one over those that are open already.
template <class T, class... Arguments>
void ToggleCavePanel(QPointer<T>& remembered, CavePanelSound sound, Arguments... arguments)
{
    if (remembered && remembered->IsShown()) {
        remembered->Close();
        return;
    }
    remembered = PanelManager::Instance->OpenMain<T>(arguments...);
    if (sound == CavePanelSound::None)
        return;
    SoundManager::Play(SoundManager::PanelOpen);
    remembered->OnBeforClose.Add(remembered.data(), [] { SoundManager::Play(SoundManager::PanelOpen); });
}

} // namespace corvana
