#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/audio/audio_output.h"

namespace Platform::Sdl {

/// Makes no sound, and remembers what would have been heard.
class SilentAudio final : public Engine::IAudioOutput {
public:
    struct Played {
        /// The file's name without its ending.
        std::string Name;
        float Gain = 1;
        bool Loops = false;
        bool WasStopped = false;
    };

    void Load(const std::filesystem::path&) override {}
    void Play(Engine::Voice voice, const std::filesystem::path& file, float gain, bool loops) override;
    void SetGain(Engine::Voice voice, float gain) override { _history.at(_places.at(voice)).Gain = gain; }
    void Stop(Engine::Voice voice) override { _history.at(_places.at(voice)).WasStopped = true; }
    void SetPaused(bool isPaused) override { _isPaused = isPaused; }

    /// Everything played so far, in order.
    const std::vector<Played>& History() const { return _history; }
    bool IsPaused() const { return _isPaused; }

private:
    std::vector<Played> _history;
    std::map<Engine::Voice, std::size_t> _places;
    bool _isPaused = false;
};

} // namespace Platform::Sdl
