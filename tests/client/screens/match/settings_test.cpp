/*
 * Taps through the settings panel of a settled match and checks the volumes, the analytics lines
 * and the surrender message that come of it.
 */
#include "client/app/audio/i_audio_service.h"
#include "tests/client/screens/match/match_screen_fixture.h"

namespace Game::Screens {
namespace {

using testing::ElementsAre;

class MatchSettings : public MatchScreenFixture {};

TEST_F(MatchSettings, SwitchTheSoundAndReportOnlyTheFirstOpening) {
    OpenSettledScreen();
    auto& audio = GetService<Audio::IAudioService>();
    audio.SetMusicVolume(0.4f);
    audio.SetSfxVolume(0);
    // Drops what opening the match reported, since the whole list is compared below.
    Analytics.Events.clear();

    Tap("SettingsButton");
    EXPECT_TRUE(Sees("Music/Lit") && Sees("Sound/Unlit"));
    Tap("Content/Music");
    Tap("Content/Sound");
    EXPECT_TRUE(Sees("Music/Unlit") && Sees("Sound/Lit"));
    Tap("CloseButton");
    Tap("SettingsButton");
    Tap("Content/Music");

    // Music that is switched off and on again returns at 1, not at the 0.4 it started with.
    EXPECT_EQ(audio.GetMusicVolume(), 1);
    // The second opening adds no line: the music button follows the close button directly.
    EXPECT_THAT(Analytics.Lines(),
                ElementsAre("UIClick SettingsButton GameScreen", testing::EndsWith("GameSettingsScreen GameScreen"),
                            "MusicButton GameSettingsScreen False", "SfxButton GameSettingsScreen True",
                            "UIClick SettingsCloseButton GameSettingsScreen", "MusicButton GameSettingsScreen True"));
}

TEST_F(MatchSettings, AskBeforeASurrender) {
    OpenSettledScreen();
    // The count runs over the whole match, so the answer that sends nothing has to come first.
    for (const auto& [answer, surrenders] : {std::pair{"KeepPlaying", 0}, std::pair{"ConfirmSurrender", 1}}) {
        Tap("SettingsButton");
        Tap("SurrenderButton");
        Tap(answer);
        EXPECT_EQ(CountSent(GameMessageTag::GameSurrender), surrenders);
        EXPECT_FALSE(Sees("SettingsPanel") || Sees("SurrenderPanel"));
    }
}

} // namespace
} // namespace Game::Screens
