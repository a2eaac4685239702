/*
 * Drives the audio mixer, the audio sources and the SDL device behind them. The fixture tests play
 * through a recording backend: Build makes a source from YAML, and Heard reads back the voice at
 * an index, counted in the order in which voices started. The AudioDevice tests skip the engine
 * and open SDL directly, choosing its driver through an environment variable that has to be set
 * before OpenAudio.
 */
#include <cstdlib>

#include "platform/core/file.h"
#include "platform/core/installation.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/sdl/sdl_audio.h"
#include "tests/support/engine/engine_fixture.h"

namespace Platform::Engine {
namespace {

using namespace std::string_literals;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Half a second of 8-bit mono at 8000 Hz, with a chunk of odd size before the samples.
const std::string Wave = "RIFF\xd0\x0f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0"
                         "note\3\0\0\0abc\0data\xa0\x0f\0\0"s +
                         std::string(4000, '\x80');

class AudioTest : public Testing::EngineFixture {
protected:
    AudioTest() { WriteAsset("audio/beep.wav", Wave); }

    AudioMixer& Mixer() { return GetEngine().Use<AudioMixer>(); }
    const auto& Heard(std::size_t index) { return Backend().Audio().History().at(index); }
};

TEST_F(AudioTest, MeasuresWaveAndOggFiles) {
    WriteAsset("audio/music.ogg", ReadFile(AssetsFolder() / "audio/music.ogg"));
    // 4000 one-byte samples at 8000 a second last 0.5 s, which comes out only if the reader steps
    // over the odd chunk and its padding byte.
    EXPECT_EQ(Mixer().Load("beep").Length(), 0.5f);
    EXPECT_THAT(Mixer().Load("music").Length(), AllOf(testing::Gt(10), testing::Lt(300)));
}

TEST_F(AudioTest, AMissingOrBrokenSoundFailsAtLoad) {
    // The headers take 56 bytes, so 100 leaves 44 of the promised 4000 samples, while 14 ends two
    // bytes into the name of the first chunk.
    WriteAsset("audio/cut.wav", Wave.substr(0, 100));
    WriteAsset("audio/headless.wav", Wave.substr(0, 14));
    WriteAsset("audio/words.ogg", "no sound at all");
    for (const std::string name : {"missing", "cut", "headless", "words"}) {
        EXPECT_THAT([&] { Build("audio: " + name); }, ThrowsMessage<JsonError>(HasSubstr("audio/" + name)));
    }
}

TEST_F(AudioTest, AVoiceFollowsItsGroupAndItsSource) {
    // -20 dB is a factor of 10^(-20/20) = 0.1, and the source's volume multiplies it: 0.1 * 0.5 =
    // 0.05 below.
    Mixer().SetDecibels(AudioGroup::Music, -20);
    auto& music = Build("audio: {sound: beep, group: Music, loop: true, playOnEnable: true}").Get<AudioSource>();
    Build("audio: beep").Get<AudioSource>().Play();
    EXPECT_TRUE(Heard(0).Loops);
    EXPECT_FLOAT_EQ(Heard(0).Gain, 0.1f);

    music.SetVolume(0.5f);
    EXPECT_FLOAT_EQ(Heard(0).Gain, 0.05f);
    // The formula would give 0.0001 here, but the exact 0 shows that this level counts as silence.
    // The second voice is in another group and keeps its gain of 1.
    Mixer().SetDecibels(AudioGroup::Music, -80);
    EXPECT_EQ(Heard(0).Gain, 0);
    EXPECT_EQ(Heard(1).Gain, 1);
}

TEST_F(AudioTest, ASourceStopsOnlyItsOwnVoice) {
    auto& first = Build("audio: {sound: beep, playOnEnable: true}").Get<AudioSource>();
    SceneObject& second = Build("audio: {sound: beep, playOnEnable: true}");
    // Playing again replaces the source's voice 0 with a new voice 2; voice 1 belongs to the other
    // source.
    first.Play();
    EXPECT_TRUE(Heard(0).WasStopped);
    EXPECT_FALSE(Heard(1).WasStopped);

    second.Destroy();
    Step();
    EXPECT_TRUE(Heard(1).WasStopped);
    EXPECT_FALSE(Heard(2).WasStopped);
    first.SetEnabled(false);
    EXPECT_TRUE(Heard(2).WasStopped);
    EXPECT_THROW(first.Play(), std::logic_error);
}

TEST_F(AudioTest, IsHeldInTheBackground) {
    Mixer();
    GetEngine().SetInBackground(true);
    EXPECT_TRUE(Backend().Audio().IsPaused());
    GetEngine().SetInBackground(false);
    EXPECT_FALSE(Backend().Audio().IsPaused());
}

TEST(AudioDevice, DecodesEverySoundOfTheGameAndOutlastsMoreVoicesThanItHas) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto device = Sdl::OpenAudio();
    for (const auto& file : std::filesystem::directory_iterator(AssetsFolder() / "audio")) device->Load(file);
    // Nothing is asserted about these voices: the test passes if starting all 100, and then
    // addressing the last one, neither throws nor crashes.
    for (std::uint64_t voice = 0; voice < 100; ++voice)
        device->Play(Voice{voice}, AssetsFolder() / "audio/win.wav", 1, true);
    device->SetGain(Voice{99}, 0);
    device->Stop(Voice{99});
    EXPECT_THROW(device->Load(AssetsFolder() / "sprites/palettes.yaml"), std::runtime_error);
}

TEST(AudioDevice, IsSilentOnAMachineWithoutOne) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_NO_THROW(Sdl::OpenAudio()->Play(Voice{1}, "anything.wav", 1, false));
}

} // namespace
} // namespace Platform::Engine
