#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/audio/audio_output.h"

namespace Platform::Sdl {

/// Makes no sound. For tests it remembers what would have been heard; standing in for a missing sound device, it
/// remembers nothing, as a game may run for days.
class SilentAudio final : public Engine::IAudioOutput {
public:
    enum class Memory { History, Nothing };

    explicit SilentAudio(Memory memory = Memory::History) : _memory(memory) {}

    struct Played {
        /// The file's name without its ending.
        std::string Name;
        float Gain = 1;
        bool Loops = false;
        bool WasStopped = false;
    };

    void Load(const std::filesystem::path&) override {}
    void Play(Engine::Voice voice, const std::filesystem::path& file, float gain, bool loops) override;
    void SetGain(Engine::Voice voice, float gain) override;
    void Stop(Engine::Voice voice) override;
    void SetPaused(bool isPaused) override { _isPaused = isPaused; }

    /// Everything played so far, in order.
    const std::vector<Played>& History() const { return _history; }
    bool IsPaused() const { return _isPaused; }

private:
    Memory _memory;
    std::vector<Played> _history;
    std::map<Engine::Voice, std::size_t> _places;
    bool _isPaused = false;
};

} // namespace Platform::Sdl
