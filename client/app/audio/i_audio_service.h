#pragma once

#include <string_view>

#include "client/app/audio/audio_events.h"
#include "client/framework/locator/i_service.h"

namespace Game::Audio {

/// Plays the effects and the music, and keeps the player's two levels, each from 0 to 1.
/// To play something, fire "PlayAudio".
class IAudioService : public IService {
public:
    virtual void OnPlayAudio(const AudioEvent& event) = 0;
    /// A key without clips plays nothing; an index beyond its clips throws.
    virtual void PlaySfxAudio(const AudioEvent& event) = 0;
    /// From its beginning, in place of what is playing.
    virtual void PlayMusic(const AudioEvent& event) = 0;
    virtual void OnStopMusic() = 0;
    /// Later tracks are silent too, until the music is stopped.
    virtual void OnMuteMusic() = 0;

    virtual void PrepareAudioClips() = 0;
    virtual void PrepareVolumesOnInitialize() = 0;

    /// The setters apply the level and store it.
    virtual void SetMusicVolume(float volume) = 0;
    virtual float GetMusicVolume() const = 0;
    virtual void SetSfxVolume(float volume) = 0;
    virtual float GetSfxVolume() const = 0;
    /// Applies a level to "MusicVolume" or "SFXVolume" without storing it. Any other name throws.
    virtual void SetMixerVolume(std::string_view mixerName, float volume) = 0;

    bool IsSfxOn() const { return GetSfxVolume() > 0; }
    bool IsMusicOn() const { return GetMusicVolume() > 0; }

    virtual float GetDecibelFromSoundLevel(float level) const = 0;
};

} // namespace Game::Audio
