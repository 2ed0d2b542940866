/*
 * Plays effects at the volume in GameData, and starts or pauses the music to match the volume it
 * is given.
 */
#include "shell/sound/SoundManager.h"

#include "base/Log.h"
#include "core/state/GameData.h"
#include "platform/Audio.h"

namespace corvana {

void SoundManager::Play(const QString& name)
{
    if (GameData.GSEffects <= 0)
        return;
    if (Audio::HasClip(name))
        Audio::Play(name, GameData.GSEffects);
    else
        Log::Info("audio.clip id null");
}

void SoundManager::Music(float value)
{
    // A track that is already playing is not started again, only made louder or softer.
    if (value > 0 && !Audio::IsMusicPlaying())
        Audio::PlayMusic("Music");
    else if (value == 0)
        Audio::PauseMusic();
    Audio::SetMusicVolume(value);
}

} // namespace corvana
