#pragma once

#include "base/Callback.h"

#include <QString>

namespace corvana {

/// Plays the clips of the sounds folder by name. Without an audio device it does the same, in silence.
/// Volumes run from 0 to 1. Everything is quiet while the game is in the background.
class Audio {
public:
    static bool HasClip(const QString& name);
    /// Plays the clip once, over whatever is playing.
    static void Play(const QString& name, float volume);

    /// Loops the clip; when it is the paused one, goes on from where it stopped.
    static void PlayMusic(const QString& name);
    static void PauseMusic();
    static bool IsMusicPlaying();
    static void SetMusicVolume(float volume);
    static float MusicVolume();

    /// Every Play(), with its clip and volume.
    static Callback<QString, float>& OnPlayed();
    /// A clip was asked for that has no file.
    static Callback<QString>& OnMissing();
};

} // namespace corvana
