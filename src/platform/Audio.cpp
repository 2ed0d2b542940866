/*
 * Plays effects and one looping music clip through SDL_mixer. The functions of Audio pass their
 * calls to one shared Mixer, which keeps the wanted music, its volume and whether it should play
 * apart from what is loaded on the device. ApplyMusic brings the device in line with these wishes
 * after each change and on the return to the foreground.
 */
#include "platform/Audio.h"

#include "base/Log.h"
#include "platform/Lifecycle.h"
#include "platform/Platform.h"
#include "platform/Storage.h"

#include <QHash>
#include <QObject>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <optional>

namespace corvana {
namespace {

constexpr int SampleRate = 44'100;
constexpr int BufferSamples = 1024;
// This many effects can sound at once; one more takes over a busy channel.
constexpr int EffectChannels = 32;

QString ClipFile(const QString& name)
{
    return Storage::AssetPath("sounds/" + name + ".wav");
}

// Values outside the range are clamped, so 0.5 gives 64 and 1.5 gives the maximum of 128.
int MixerVolume(float volume)
{
    return qRound(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

/// The audio device, open from the first sound until the game goes to the background, and the clips loaded so far.
class Mixer : public QObject {
public:
    Callback<QString, float> OnPlayed;
    Callback<QString> OnMissing;
    QString MusicName;
    bool MusicPlaying = false;
    float MusicVolume = 1;

    Mixer()
    {
        Lifecycle::OnBackground().Add(this, [this] { CloseDevice(); });
        Lifecycle::OnForeground().Add(this, [this] { ApplyMusic(); });
    }

    ~Mixer() override { CloseDevice(); }

    void Play(const QString& name, float volume)
    {
        if (Lifecycle::IsInBackground() || !HasDevice())
            return;
        // The reference points into the hash, so a clip loaded below is cached at once. A failed
        // load leaves null there and is tried again at the next call.
        Mix_Chunk*& clip = clips_[name];
        if (!clip)
            clip = Mix_LoadWAV(qUtf8Printable(ClipFile(name)));
        if (!clip)
            return;

        // Group -1 covers all channels. When none is free, the effect that has played longest
        // gives way.
        int channel = Mix_GroupAvailable(-1);
        if (channel < 0)
            channel = Mix_GroupOldest(-1);
        // The volume belongs to the channel and outlasts its clip, so it is set anew for each
        // effect.
        Mix_Volume(channel, MixerVolume(volume));
        Mix_PlayChannel(channel, clip, 0);
    }

    void ApplyMusic()
    {
        const bool audible = MusicPlaying && !Lifecycle::IsInBackground();
        // HasDevice comes last because it opens the device, which music that is paused or in the
        // background does not need.
        if (audible && (!music_ || loadedMusic_ != MusicName) && HasDevice())
            StartMusic();
        if (!music_)
            return;
        Mix_VolumeMusic(MixerVolume(MusicVolume));
        if (audible)
            Mix_ResumeMusic();
        else
            Mix_PauseMusic();
    }

private:
    bool HasDevice()
    {
        if (hasDevice_)
            return *hasDevice_;
        // Otherwise SDL would catch SIGINT and SIGTERM itself and turn them into quit events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        hasDevice_ = SDL_Init(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(SampleRate, AUDIO_S16SYS, 2, BufferSamples) == 0;
        if (*hasDevice_) {
            Mix_AllocateChannels(EffectChannels);
        } else {
            Log::Info(QString("No audio device, so the game is silent: ") + SDL_GetError());
            SDL_Quit();
        }
        return *hasDevice_;
    }

    /// An open device is fed silence, which keeps it and a thread of ours awake.
    void CloseDevice()
    {
        if (!hasDevice_.value_or(false))
            return;
        // Read before the music is freed, so that StartMusic can go on from here after the device
        // has been reopened.
        if (music_)
            resumeAt_ = Mix_GetMusicPosition(music_);
        Mix_FreeMusic(std::exchange(music_, nullptr));
        // Clips must be freed before the mixer closes. Emptying the hash as well makes the next
        // Play load them afresh.
        for (Mix_Chunk* clip : std::exchange(clips_, {}))
            Mix_FreeChunk(clip);
        Mix_CloseAudio();
        SDL_Quit();
        hasDevice_.reset();
    }

    void StartMusic()
    {
        Mix_FreeMusic(music_);
        music_ = Mix_LoadMUS(qUtf8Printable(ClipFile(MusicName)));
        // The same clip goes on from the kept position, while another one starts at its beginning.
        if (std::exchange(loadedMusic_, MusicName) != MusicName)
            resumeAt_ = 0;
        Mix_VolumeMusic(MixerVolume(MusicVolume));
        // The fade takes no time; this call is used because it accepts a starting position. The -1
        // loops without end.
        if (music_)
            Mix_FadeInMusicPos(music_, -1, 0, resumeAt_);
    }

    // Unset means not tried yet. False means that opening failed, and it stays so, since
    // CloseDevice resets only an open device.
    std::optional<bool> hasDevice_;
    QHash<QString, Mix_Chunk*> clips_;
    Mix_Music* music_ = nullptr;
    QString loadedMusic_;
    double resumeAt_ = 0;
};

Mixer& TheMixer()
{
    return Platform::State<Mixer>();
}

bool RequireClip(const QString& name)
{
    if (Audio::HasClip(name))
        return true;
    Audio::OnMissing()(name);
    return false;
}

} // namespace

bool Audio::HasClip(const QString& name)
{
    return Storage::Exists(ClipFile(name));
}

void Audio::Play(const QString& name, float volume)
{
    // Reported before the checks, so listeners also hear of plays that stay silent.
    OnPlayed()(name, volume);
    if (RequireClip(name))
        TheMixer().Play(name, volume);
}

void Audio::PlayMusic(const QString& name)
{
    // The answer is not used: a missing clip is reported, but it still becomes the wanted music.
    RequireClip(name);
    TheMixer().MusicName = name;
    TheMixer().MusicPlaying = true;
    TheMixer().ApplyMusic();
}

void Audio::PauseMusic()
{
    TheMixer().MusicPlaying = false;
    TheMixer().ApplyMusic();
}

bool Audio::IsMusicPlaying()
{
    // Tells what is wanted, not what is heard, so it stays true in the background or without a
    // device.
    return TheMixer().MusicPlaying;
}

void Audio::SetMusicVolume(float volume)
{
    TheMixer().MusicVolume = volume;
    TheMixer().ApplyMusic();
}

float Audio::MusicVolume()
{
    return TheMixer().MusicVolume;
}

Callback<QString, float>& Audio::OnPlayed()
{
    return TheMixer().OnPlayed;
}

Callback<QString>& Audio::OnMissing()
{
    return TheMixer().OnMissing;
}

} // namespace corvana
