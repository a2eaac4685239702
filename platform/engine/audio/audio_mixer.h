#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/enumeration.h"
#include "platform/engine/audio/audio_output.h"
#include "platform/engine/audio/sound.h"
#include "platform/engine/lifetime/owner.h"

namespace Platform::Engine {

/// The sounds that share a level.
ENUMERATION(AudioGroup, Effects, Music);

/// An engine's sounds and their levels: `engine.Use<AudioMixer>()`. Sound ignores the time scale, and is held while
/// the engine is in the background.
class AudioMixer final : public Owner {
public:
    /// At this level and below, a group is silent.
    static constexpr float SilentDecibels = -80;

    explicit AudioMixer(Engine& engine);

    /// Reads each sound once. Throws `std::runtime_error` if it is missing or broken.
    Sound Load(std::string_view name);

    /// 0 unless set, which is as loud as recorded; nothing is louder.
    float Decibels(AudioGroup group) const;
    /// Also for what is already playing.
    void SetDecibels(AudioGroup group, float decibels);

private:
    friend class AudioSource;

    struct Channel {
        AudioGroup Group;
        float Volume;
    };

    Voice Play(const Sound& sound, Channel channel, bool loops);
    void Change(Voice voice, Channel channel);
    void Stop(Voice voice);
    float GainOf(Channel channel) const;

    IAudioOutput& _output;
    std::map<std::string, Sound, std::less<>> _sounds;
    std::map<AudioGroup, float> _decibels;
    /// One for each source that has played and not been stopped since.
    std::map<Voice, Channel> _voices;
    std::uint64_t _voicesBegun = 0;
};

} // namespace Platform::Engine
