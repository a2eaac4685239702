#pragma once

#include <cstdint>
#include <filesystem>

namespace Platform::Engine {

/// One playing of a sound. Never used twice, so a voice that has ended is simply unknown.
enum class Voice : std::uint64_t {};

/// The back end's loudspeaker. Gains are factors from 0 to 1.
class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;

    /// Decodes a file ahead of its first use. If it cannot, this throws, or else `Play` does.
    virtual void Load(const std::filesystem::path& file) = 0;
    virtual void Play(Voice voice, const std::filesystem::path& file, float gain, bool loops) = 0;
    virtual void SetGain(Voice voice, float gain) = 0;
    virtual void Stop(Voice voice) = 0;
    /// Holds every voice, later ones too, where it is.
    virtual void SetPaused(bool isPaused) = 0;
};

} // namespace Platform::Engine
