/*
 * Passes audio requests to a device that is opened on another thread, and queues them until the
 * device is there. Each call goes through `Ask`, which also checks whether the opening is done, so
 * the queue empties on the next request or on a direct call of `TakeOverIfOpen`.
 */
#include "platform/sdl/audio_opening.h"

#include <chrono>
#include <exception>
#include <utility>

#include "platform/sdl/silent_audio.h"

namespace Platform::Sdl {

using Engine::Voice;

AudioOpening::AudioOpening(Opener open) : _opening(std::async(std::launch::async, std::move(open))) {}

AudioOpening::~AudioOpening() {
    if (_opening.valid()) _opening.wait();
}

void AudioOpening::TakeOverIfOpen() {
    // `_device` is tested first because `get` below leaves the future invalid, and waiting on it
    // again is not allowed.
    if (_device || _opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    try {
        _device = _opening.get();
    } catch (...) {
        // No sound device means silence, not failure.
        _device = std::make_unique<SilentAudio>(SilentAudio::Memory::Nothing);
    }

    std::exception_ptr firstError;
    for (const Request& request : std::exchange(_waiting, {})) {
        try {
            request(*_device);
        } catch (...) {
            // Later errors are dropped; only the first reaches the caller, who may have made a
            // different request.
            if (!firstError) firstError = std::current_exception();
        }
    }
    if (firstError) std::rethrow_exception(firstError);
}

void AudioOpening::Ask(Request request) {
    if (_device) return request(*_device);
    // Queued before the check, so that it runs after the older requests.
    _waiting.push_back(std::move(request));
    TakeOverIfOpen();
}

void AudioOpening::Load(const std::filesystem::path& file) {
    // The path is captured by value, as the request may outlive the call.
    Ask([file](IAudioOutput& device) { device.Load(file); });
}

void AudioOpening::Play(Voice voice, const std::filesystem::path& file, float gain, bool loops) {
    Ask([=](IAudioOutput& device) { device.Play(voice, file, gain, loops); });
}

void AudioOpening::SetGain(Voice voice, float gain) {
    Ask([=](IAudioOutput& device) { device.SetGain(voice, gain); });
}

void AudioOpening::Stop(Voice voice) {
    Ask([=](IAudioOutput& device) { device.Stop(voice); });
}

void AudioOpening::SetPaused(bool isPaused) {
    Ask([=](IAudioOutput& device) { device.SetPaused(isPaused); });
}

} // namespace Platform::Sdl
