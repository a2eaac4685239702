#pragma once

#include <optional>

#include "platform/core/record.h"
#include "platform/engine/audio/audio_mixer.h"
#include "platform/engine/scene/component.h"

namespace Platform::Engine {

/// Plays one sound at a time, until it is switched off; sounds that overlap each take a source.
class AudioSource final : public Component {
public:
    const Sound& GetSound() const { return _sound; }
    /// For the next `Play`.
    void SetSound(Sound sound) { _sound = std::move(sound); }
    bool Loops() const { return _loop; }
    /// For the next `Play`.
    void SetLoops(bool loops) { _loop = loops; }

    AudioGroup Group() const { return _group; }
    void SetGroup(AudioGroup group);
    /// From 0 to 1, on top of the group's level.
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    /// From the beginning. Throws without a sound, or while switched off.
    void Play();
    void Stop();

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    AudioMixer& Mixer() const;
    void ApplyLevel();

    RECORD(AudioSource, Component);
    FIELD(Sound, _sound);
    FIELD(AudioGroup, _group, AudioGroup::Effects);
    FIELD(float, _volume, 1);
    FIELD(bool, _loop);
    FIELD(bool, _playOnEnable);

    std::optional<Voice> _voice;
};

} // namespace Platform::Engine
