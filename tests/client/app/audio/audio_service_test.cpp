/*
 * Drives the audio service through its interface and its events, and judges it by the mixer's
 * decibels and the backend's history of sounds. Effects are played on pooled sources that must go
 * back when their sound ends, while music keeps one source of its own. The history keeps stopped
 * sounds too, so a test can look back at an earlier one by its index.
 */
#include "client/app/audio/i_audio_service.h"
#include "client/app/names/event_names.h"
#include "platform/engine/audio/audio_mixer.h"
#include "platform/engine/pool/object_pool.h"
#include "tests/support/client/client_fixture.h"

namespace Game::Audio {
namespace {

constexpr AudioEvent Music{AudioKey::MainMenuMusic, AudioMixerType::MUSIC};

class AudioServiceTest : public Testing::ClientFixture {
protected:
    IAudioService& Service() { return GetService<IAudioService>(); }
    float Decibels(AudioGroup group) { return GetEngine().Use<AudioMixer>().Decibels(group); }
    float LengthOf(std::string_view sound) { return GetEngine().Use<AudioMixer>().Load(sound).Length(); }
    const auto& Heard() { return Backend().Audio().History(); }

    // The service is asked for first, so that it is there to hear the event.
    void Play(const AudioEvent& event) {
        Service();
        Fire(EventNames::PlayAudio, event);
    }
};

TEST_F(AudioServiceTest, LevelsBecomeDecibelsAndOutlastTheRun) {
    Testing::TemporaryFolder profile;
    Settings.ProfileFolder = profile.Path();
    Service();
    // Decibels are 20 * log10(level): -20 is a level of 0.1, and 0 is full level.
    EXPECT_FLOAT_EQ(Decibels(AudioGroup::Music), -20);
    EXPECT_FLOAT_EQ(Decibels(AudioGroup::Effects), 0);
    // Levels outside 0 to 1 are held to the ends: 3 gives 0 like 1 does, and -1 gives the floor of
    // -80.
    EXPECT_EQ(Service().GetDecibelFromSoundLevel(3), 0);
    EXPECT_EQ(Service().GetDecibelFromSoundLevel(-1), -80);

    Service().SetMusicVolume(0);
    Service().SetSfxVolume(0.5f);
    // The first pass ends with a shutdown, so the second finds the levels in the profile folder.
    // Half level is 20 * log10(0.5), about -6.02.
    for (const char* run : {"the same run", "the next run"}) {
        SCOPED_TRACE(run);
        EXPECT_FALSE(Service().IsMusicOn());
        EXPECT_TRUE(Service().IsSfxOn());
        EXPECT_EQ(Decibels(AudioGroup::Music), -80);
        EXPECT_NEAR(Decibels(AudioGroup::Effects), -6.02, 0.01);
        ShutDown();
    }
}

TEST_F(AudioServiceTest, EffectsOverlapAndOutlastTheirSceneAndThenGoBackToThePool) {
    LoadScene("Passing", "[]");
    Play({AudioKey::Win});
    Play({AudioKey::Win});
    GetEngine().Scenes().Unload("Passing");

    // Stops 0.1 s short of the end, when both must still sound; the 0.2 s below then pass the end,
    // and no pooled object may be left.
    StepSeconds(LengthOf("win") - 0.1f);
    ASSERT_EQ(Heard().size(), 2);
    EXPECT_FALSE(Heard().front().WasStopped || Heard().back().WasStopped);

    StepSeconds(0.2f);
    EXPECT_EQ(SpawnedCount(GetEngine()), 0);
}

TEST_F(AudioServiceTest, ASourceThatWentBackEarlyIsNotReleasedUnderItsNextSound) {
    Play(Music);
    Play({AudioKey::GenericClick});
    // Sends the click's source back before its sound ends, so the next effect may get the same
    // one. The click's release, due at its old end, must not cut that effect off.
    DespawnAll(GetEngine());
    Play({AudioKey::Win});

    StepSeconds(LengthOf("click") + 0.1f);
    EXPECT_FALSE(Heard().back().WasStopped);
    EXPECT_FALSE(Heard().front().WasStopped) << "The music is not pooled.";
}

TEST_F(AudioServiceTest, MusicRestartsOnOneSourceAndStaysMutedUntilItIsStopped) {
    Play(Music);
    const std::size_t objectCount = GetEngine().Scenes().ObjectCount();
    Fire(EventNames::MuteMusic, MuteEvent{1});
    Play(Music);
    EXPECT_EQ(GetEngine().Scenes().ObjectCount(), objectCount);
    EXPECT_TRUE(Heard().at(0).WasStopped);
    // The mute outlasts the restart: the new sound begins silent.
    EXPECT_EQ(Heard().at(1).Gain, 0);

    Fire(EventNames::StopMusic);
    Play(Music);
    Step();
    EXPECT_TRUE(Heard().at(1).WasStopped);
    EXPECT_TRUE(Heard().at(2).Loops && !Heard().at(2).WasStopped);
    // Stopping the music has lifted the mute, so the default -20 decibels are back, a gain of 0.1.
    EXPECT_FLOAT_EQ(Heard().at(2).Gain, 0.1f);
}

TEST_F(AudioServiceTest, WhatHasNoClipLeavesEverythingAsItIs) {
    Play(Music);
    // This key has a clip as an effect but none as music, the next one the reverse, and 7 is no
    // mixer type. None of the three may stop the music that plays.
    Play({AudioKey::Match, AudioMixerType::MUSIC});
    Play({AudioKey::MainMenuMusic, AudioMixerType::SFX});
    Play({AudioKey::Match, AudioMixerType{7}});
    EXPECT_THROW(Play({.Key = AudioKey::Match, .Index = 1}), std::out_of_range);

    ASSERT_EQ(Heard().size(), 1);
    EXPECT_FALSE(Heard().front().WasStopped);
}

} // namespace
} // namespace Game::Audio
