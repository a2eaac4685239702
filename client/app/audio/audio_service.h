/*
 * Declares the service behind IAudioService: its public calls play, stop and set levels, and its
 * private members hold the source loader, the music source and the clip tables that those calls
 * share.
 */
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "client/app/audio/audio_load_service.h"
#include "client/app/audio/i_audio_service.h"
#include "client/framework/locator/base_service.h"

namespace Game::Audio {

/// Gives each effect a pooled source for as long as its clip lasts, and the music one source of its own.
class AudioService final : public BaseService, public IAudioService {
public:
    void OnPlayAudio(const AudioEvent& event) override;
    void PlaySfxAudio(const AudioEvent& event) override;
    void PlayMusic(const AudioEvent& event) override;
    void OnStopMusic() override;
    void OnMuteMusic() override;

    void PrepareAudioClips() override;
    void PrepareVolumesOnInitialize() override;

    void SetMusicVolume(float volume) override;
    float GetMusicVolume() const override;
    void SetSfxVolume(float volume) override;
    float GetSfxVolume() const override;
    void SetMixerVolume(std::string_view mixerName, float volume) override;
    float GetDecibelFromSoundLevel(float level) const override;

private:
    void Initialized() override;
    void ChangeVolume(std::string_view key, float volume);

    // Empty until Initialized fills it, because it is built from the engine.
    std::optional<AudioLoadService> _audioLoadService;
    // Null before the first track and after a stop; muting leaves it set.
    Handle<AudioSource> _musicSource;
    // Effects and music have separate tables, so one key may have clips in both, and the event's
    // mixer type decides which is searched.
    std::map<AudioKey, std::vector<Sound>> _sfxClips;
    std::map<AudioKey, std::vector<Sound>> _musicClips;
};

} // namespace Game::Audio
