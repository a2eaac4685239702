#pragma once

#include <functional>
#include <future>
#include <memory>
#include <vector>

#include "platform/engine/audio/audio_output.h"

namespace Platform::Sdl {

/// A loudspeaker that opens on a worker thread, since finding the sound device can take a tenth of a second, while the
/// window comes up. What is asked of it meanwhile waits, in order, and is done once it is open: nothing fails for being
/// early, and a sound asked for early is heard late.
class AudioOpening final : public Engine::IAudioOutput {
public:
    using Opener = std::function<std::unique_ptr<Engine::IAudioOutput>()>;

    /// Starts `open` on its own thread. Should it throw, the device is silent.
    explicit AudioOpening(Opener open);
    /// Waits for the opening, if it still goes on.
    ~AudioOpening() override;

    AudioOpening(const AudioOpening&) = delete;

    /// Takes over the device once it is open, and does what was asked meanwhile; returns at once while it is not.
    /// Should a waiting request throw, the others are done all the same, and then the first error is thrown.
    void TakeOverIfOpen();
    bool IsOpen() const { return _device != nullptr; }

    void Load(const std::filesystem::path& file) override;
    void Play(Engine::Voice voice, const std::filesystem::path& file, float gain, bool loops) override;
    void SetGain(Engine::Voice voice, float gain) override;
    void Stop(Engine::Voice voice) override;
    void SetPaused(bool isPaused) override;

private:
    using Request = std::function<void(Engine::IAudioOutput&)>;

    void Ask(Request request);

    std::future<std::unique_ptr<Engine::IAudioOutput>> _opening;
    std::unique_ptr<Engine::IAudioOutput> _device;
    std::vector<Request> _waiting;
};

} // namespace Platform::Sdl
