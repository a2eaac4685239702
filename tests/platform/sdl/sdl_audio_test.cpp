#include "platform/sdl/sdl_audio.h"

#include <cstdlib>
#include <filesystem>

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "platform/core/installation.h"
#include "platform/sdl/silent_audio.h"

namespace Platform::Sdl {
namespace {

using Engine::IAudioOutput;
using Engine::Voice;

/// A loudspeaker that plays nothing aloud, but mixes as a real one does.
std::unique_ptr<IAudioOutput> OpenDummyAudio() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto output = OpenAudio();
    unsetenv("SDL_AUDIODRIVER");
    if (dynamic_cast<SilentAudio*>(output.get())) return nullptr;
    return output;
}

std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

// Every sound is held unpacked for as long as the game runs, so it must take no more than the device plays.
TEST(SdlAudio, ASoundHoldsNoMoreThanItPlays) {
    const auto output = OpenDummyAudio();
    if (!output) GTEST_SKIP() << "SDL cannot open even its dummy sound device here.";
    // Mono and 16 bits, as every sound of the game is: the stereo device plays twice its samples.
    const auto sound = AssetsFolder() / "audio/versus.wav";
    const auto played = 2 * std::filesystem::file_size(sound);

    const std::size_t before = HeapInUse();
    output->Load(sound);
    EXPECT_LT(HeapInUse() - before, played + played / 4);
}

// The music is unpacked as it plays rather than held unpacked, and it stops, pauses and changes its level as an effect
// does; a second piece of music takes the place of the first.
TEST(SdlAudio, MusicStreamsOnItsOwnAndObeysItsVoice) {
    const auto output = OpenDummyAudio();
    if (!output) GTEST_SKIP() << "SDL cannot open even its dummy sound device here.";
    const auto music = AssetsFolder() / "audio/music.ogg";
    const auto effect = AssetsFolder() / "audio/click.wav";

    output->Load(music);
    output->Play(Voice{1}, music, 0.5f, true);
    output->Play(Voice{2}, effect, 1, false);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_Playing(-1), 1) << "The music took a channel of the effects.";
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);

    output->SetGain(Voice{2}, 0.25f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2) << "An effect's level reached the music.";
    output->SetGain(Voice{1}, 1);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);

    output->SetPaused(true);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    output->SetPaused(false);
    EXPECT_EQ(Mix_PausedMusic(), 0);

    output->Play(Voice{3}, music, 1, true);
    output->Stop(Voice{1});
    EXPECT_EQ(Mix_PlayingMusic(), 1) << "Stopping the voice that was replaced stopped the one that replaced it.";
    output->Stop(Voice{3});
    EXPECT_EQ(Mix_PlayingMusic(), 0);

    EXPECT_THROW(output->Load(AssetsFolder() / "audio/no-such-music.ogg"), std::runtime_error);
}

} // namespace
} // namespace Platform::Sdl
