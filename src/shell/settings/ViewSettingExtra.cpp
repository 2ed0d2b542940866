/*
 * Ties two sliders and a switch to the save. Dragging a slider writes its volume straight to
 * GameData, while sounds wait for the release.
 */
#include "shell/settings/ViewSettingExtra.h"

#include "core/state/GameData.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

void ViewSettingExtra::Init()
{
    switchMusic->SetValue(GameData.GSMusic);
    switchMusic->onValueChanged.Set(this, [](float volume) { GameData.GSMusic = volume; });
    switchMusic->onPointerUp.Set(this, [] {
        SoundManager::Play(SoundManager::Click);
        // The playing music takes the new volume only here, on release; 0 pauses it.
        SoundManager::Music(GameData.GSMusic);
    });

    switchEffects->SetValue(GameData.GSEffects);
    switchEffects->onValueChanged.Set(this, [](float volume) { GameData.GSEffects = volume; });
    // GSEffects already holds the dragged value, so the click lets the player hear it.
    switchEffects->onPointerUp.Set(this, [] { SoundManager::Play(SoundManager::Click); });
}

void ViewSettingExtra::Close()
{
    PanelOpen::Close();
    SoundManager::Play(SoundManager::Click);
}

void ViewSettingExtra::ToggleVibration()
{
    GameData.GSVibrator = !GameData.GSVibrator;
    emit changed();
}

bool ViewSettingExtra::IsVibrationOn()
{
    return GameData.GSVibrator;
}

} // namespace corvana
