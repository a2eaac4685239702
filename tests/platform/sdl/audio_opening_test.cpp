/*
 * Checks that audio can be used while its device is still being opened on another thread. Requests
 * made early wait in order, and TakeOverIfOpen, called again and again from the user's thread,
 * hands them to the device once it is there. The tests hold back or fail the opening and read the
 * device's notes to see what reached it, in which order, and whether it was closed.
 */
#include "platform/sdl/audio_opening.h"

#include <chrono>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Platform::Sdl {
namespace {

using Engine::IAudioOutput;
using Engine::Voice;
using testing::ElementsAre;

/// Writes down what it is asked and its closing, and cannot decode "bad.wav".
class WritingDevice final : public IAudioOutput {
public:
    explicit WritingDevice(std::vector<std::string>& notes) : _notes(notes) {}
    ~WritingDevice() override { _notes.push_back("closed"); }

    void Load(const std::filesystem::path& file) override {
        if (file == "bad.wav") throw std::runtime_error("bad.wav cannot be decoded");
        _notes.push_back(fmt::format("load {}", file.string()));
    }
    void Play(Voice voice, const std::filesystem::path& file, float gain, bool loops) override {
        _notes.push_back(
            fmt::format("play {} {} {}{}", static_cast<int>(voice), file.string(), gain, loops ? " looping" : ""));
    }
    void SetGain(Voice voice, float gain) override {
        _notes.push_back(fmt::format("gain {} {}", static_cast<int>(voice), gain));
    }
    void Stop(Voice voice) override { _notes.push_back(fmt::format("stop {}", static_cast<int>(voice))); }
    void SetPaused(bool isPaused) override { _notes.push_back(isPaused ? "pause" : "resume"); }

private:
    // The notes belong to the test, so that "closed", written by the destructor, can still be read
    // afterwards.
    std::vector<std::string>& _notes;
};

/// A device that opens only when the test lets it.
struct HeldOpening {
    // The order of these members matters. Audio's initialiser uses Release, and its worker writes
    // to Notes, so Audio must be made last and destroyed first.
    std::promise<void> Release;
    std::vector<std::string> Notes;
    // Unlike a plain future, a shared one can be copied along with the lambda.
    AudioOpening Audio{[this, released = Release.get_future().share()] {
        released.wait();
        return std::unique_ptr<IAudioOutput>(std::make_unique<WritingDevice>(Notes));
    }};

    // Runs before the members are destroyed. Without it, the end of Audio would wait for a worker
    // that is itself waiting for the release.
    ~HeldOpening() { ReleaseIfHeld(); }

    void ReleaseIfHeld() {
        // A promise can be fulfilled once, and a second set_value would throw.
        if (!_isReleased) Release.set_value();
        _isReleased = true;
    }

    /// As the frames do.
    void WaitUntilOpen() {
        ReleaseIfHeld();
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!Audio.IsOpen() && std::chrono::steady_clock::now() < giveUp) {
            // The device opening is not enough: IsOpen turns true through this call, so it has to
            // be repeated.
            Audio.TakeOverIfOpen();
            std::this_thread::yield();
        }
        ASSERT_TRUE(Audio.IsOpen());
    }

private:
    bool _isReleased = false;
};

TEST(AudioOpening, WhatIsAskedWhileItOpensIsDoneInOrderOnceItIsOpen) {
    HeldOpening opening;
    opening.Audio.Load("music.ogg");
    opening.Audio.Play(Voice{1}, "music.ogg", 0.5f, true);
    opening.Audio.SetGain(Voice{1}, 0.25f);
    opening.Audio.SetPaused(true);
    opening.Audio.Play(Voice{2}, "tap.wav", 1, false);
    opening.Audio.Stop(Voice{2});
    // The device is still held back, so this must return without waiting and leave the requests
    // where they are.
    opening.Audio.TakeOverIfOpen();
    EXPECT_FALSE(opening.Audio.IsOpen());
    EXPECT_TRUE(opening.Notes.empty());

    opening.WaitUntilOpen();
    EXPECT_THAT(opening.Notes, ElementsAre("load music.ogg", "play 1 music.ogg 0.5 looping", "gain 1 0.25", "pause",
                                           "play 2 tap.wav 1", "stop 2"));

    opening.Audio.SetPaused(false);
    EXPECT_EQ(opening.Notes.back(), "resume") << "Once open, a request did not go straight to the device.";
}

TEST(AudioOpening, AWaitingRequestThatFailsCostsTheOthersNothing) {
    HeldOpening opening;
    opening.Audio.Load("bad.wav");
    opening.Audio.Load("tap.wav");
    opening.ReleaseIfHeld();

    bool threw = false;
    // The waiting failure comes out of TakeOverIfOpen, which is therefore called inside the try.
    // By the time the loop ends, the request behind the failed one must have reached the device.
    while (!opening.Audio.IsOpen()) {
        try {
            opening.Audio.TakeOverIfOpen();
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "bad.wav cannot be decoded");
            threw = true;
        }
        std::this_thread::yield();
    }
    EXPECT_TRUE(threw);
    EXPECT_THAT(opening.Notes, ElementsAre("load tap.wav"));
    // With the device open, the error goes to the very caller that asked.
    EXPECT_THROW(opening.Audio.Load("bad.wav"), std::runtime_error) << "Once open, a failure waited.";
    EXPECT_NO_THROW(opening.Audio.Load("tap.wav"));
}

TEST(AudioOpening, ADeviceThatCannotBeOpenedIsSilence) {
    // The opener's exception does not come out of TakeOverIfOpen. IsOpen still turns true, and
    // later requests have no effect.
    AudioOpening audio([]() -> std::unique_ptr<IAudioOutput> { throw std::runtime_error("no sound card"); });
    audio.Play(Voice{1}, "tap.wav", 1, false);
    while (!audio.IsOpen()) {
        EXPECT_NO_THROW(audio.TakeOverIfOpen());
        std::this_thread::yield();
    }
    EXPECT_NO_THROW(audio.Stop(Voice{1}));
}

// The device is the worker's until it has opened, so an early end waits for it, and then closes it.
TEST(AudioOpening, EndingWhileItOpensClosesTheDeviceOnceItIsOpen) {
    // Declared outside the block, because the device writes its last note while the block ends.
    std::vector<std::string> notes;
    {
        AudioOpening audio([&notes] {
            // The delay lets the block end while the device is still opening.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            return std::unique_ptr<IAudioOutput>(std::make_unique<WritingDevice>(notes));
        });
        // TakeOverIfOpen is never called here, so this request must vanish with its owner and
        // leave no note.
        audio.Play(Voice{1}, "tap.wav", 1, false);
    }
    EXPECT_THAT(notes, ElementsAre("closed")) << "A request outlived the end, or the device was not closed.";
}

} // namespace
} // namespace Platform::Sdl
