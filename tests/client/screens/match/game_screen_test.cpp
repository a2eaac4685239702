/*
 * Checks what the match screen does apart from its counters: the report at the start, the names,
 * surrendering, the rival's finger and touches that must reach the board. Some tests swap the
 * players in the match definition and then send the report again or have the names drawn anew.
 * Surrender is tried in both kinds of match, since one ends in the local rules and the other
 * through a message to the server.
 */
#include "client/match/definition/i_game_definition_service.h"
#include "client/match/switching/switch_events.h"
#include "client/screens/match/screen/game_start_report.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/touch/touch_driver.h"
#include "tests/client/screens/match/match_screen_fixture.h"

namespace Game::Screens {
namespace {

using namespace Gameplay;
using testing::ElementsAre;
using testing::IsEmpty;

class GameScreen : public MatchScreenFixture {
protected:
    void ReplacePlayers(std::vector<PlayerModel> players) {
        auto& game = GetService<IGameDefinitionService>();
        // Keeps the current definition and exchanges only the players; the remaining arguments are
        // passed empty.
        game.SetMultiplayerGameData(game.GameDefinition(), std::move(players), {}, {}, {});
    }

    std::vector<std::string> ReportedKeys() {
        std::vector<std::string> keys;
        // Reads the latest event only, so it has to be called before anything else is reported.
        for (const auto& attribute : Analytics.Events.back().Attributes) keys.push_back(attribute.Key);
        return keys;
    }

    void TapSurrender() {
        // The button is built just for the tap, and "." makes it the mediator's own surrender
        // button. A frame passes before it is touched.
        SceneObject& button =
            Build("{template: UI/Button, canvas: overlay, components: {SurrenderMediator: {surrenderButton: .}}}");
        Step();
        TouchDriver(GetEngine(), [this] { Step(); }).Tap(button);
    }
};

TEST_F(GameScreen, ReportsTheStartWithWhateverTheSetUpHolds) {
    OpenIdleScreen();
    EXPECT_THAT(ReportedKeys(), ElementsAre("trophyCount", "boosterType", "selectedTool1", "selectedTool2", "rivalID",
                                            "matchWithBot", "isTutorialGame", "OnFireStatus"));

    PlayerModel player = GetService<IGameDefinitionService>().Players().front();
    // With one tool and no rival left, "selectedTool2", "rivalID" and "matchWithBot" must drop out
    // of the report.
    player.SelectedTools->pop_back();
    ReplacePlayers({player});
    SendGameStartReport(Events());
    EXPECT_THAT(ReportedKeys(),
                ElementsAre("trophyCount", "boosterType", "selectedTool1", "isTutorialGame", "OnFireStatus"));
}

TEST_F(GameScreen, ShowsEveryLetterOfANameWithinItsPlace) {
    OpenIdleScreen();
    EXPECT_THAT(Words("SafeArea/PlayerAvatar"), ElementsAre("Alex"));

    // The server takes names of up to 32 letters.
    for (const std::string& name :
         {std::string("<size=900%>Robin"), std::string(32, 'W'), std::string("Wilhelmina Wolfgang Wojciechowsk")}) {
        std::vector<PlayerModel> players = GetService<IGameDefinitionService>().Players();
        players.back().Name = name;
        ReplacePlayers(players);
        // Switching the object off and on makes the avatars take up the replaced players.
        At("Players").SetActive(false);
        At("Players").SetActive(true);

        SceneObject& label = At("SafeArea/RivalAvatar/Name");
        const TextLayout& layout = label.Get<Text>().Layout();
        // Line breaks and spaces are left out on both sides, so a name may wrap but not lose a
        // letter. Markup must appear as plain text: "<size=900%>Robin" has to show all 16
        // characters.
        const auto letters = std::ranges::count_if(layout.Glyphs, [](const PlacedGlyph& glyph) {
            return glyph.Character != U'\n' && glyph.Character != U' ';
        });
        EXPECT_EQ(letters, std::ranges::count_if(name, [](char letter) { return letter != ' '; })) << name;
        // The text may shrink to fit its box, but not below a size of 27.
        EXPECT_GE(layout.FontSize, 27) << name;
        EXPECT_LE(layout.Size.X, label.Get<RectTransform>().Size().X);
        EXPECT_LE(layout.Size.Y, label.Get<RectTransform>().Size().Y);
    }
}

TEST_F(GameScreen, ASurrenderEndsASinglePlayerGameHere) {
    StartMatch({.ShowsScreen = true});
    TapSurrender();
    StepUntil([this] { return Rules().hasGameFinish(); }, 1);
    // Single player has no server to tell, so the game ends without any message.
    EXPECT_THAT(Hub.Sent, IsEmpty());
}

TEST_F(GameScreen, ASurrenderOnlineGoesToTheServer) {
    OpenSettledScreen();
    TapSurrender();
    StepSeconds(0.3f);
    EXPECT_EQ(Hub.Sent.back().Tag, GameMessageTag::GameSurrender);
    EXPECT_FALSE(IsShown("RoundBanner/Strip"));
    EXPECT_EQ(Analytics.Lines().back(), "UIClick SurrenderButton InGameSettingsScreen");
}

TEST_F(GameScreen, TheRivalsFingerShowsEachSwapInFull) {
    OpenIdleScreen();
    const SceneObject& finger = At("SafeArea/RivalFinger/Finger");
    Fire(EventNames::OnRivalSwitchAttempt, SwitchAttemptEvent{{1, 1}, {2, 1}});
    StepSeconds(0.6f);
    EXPECT_THAT(finger.WorldPosition(), Testing::IsNear({2, 1}));

    // The second swap begins while the finger still shows the first. The finger goes away between
    // 0.6 and 0.8 s after a swap starts, so the end of the first swap would fall into the second
    // one and must not hide it.
    Fire(EventNames::OnRivalSwitchAttempt, SwitchAttemptEvent{{4, 4}, {4, 5}});
    StepSeconds(0.6f);
    EXPECT_TRUE(finger.IsActive());
    EXPECT_THAT(finger.WorldPosition(), Testing::IsNear({4, 5}));
    StepSeconds(0.2f);
    EXPECT_FALSE(finger.IsActive());
}

TEST_F(GameScreen, NothingOverTheBoardTakesATouch) {
    OpenSettledScreen();
    for (const char* path : {"SafeArea/BoardFlasher/Flash", "SafeArea/RivalFinger/Finger", "TextFeedback/Words",
                             "TextFeedback/BlueExtraMove"}) {
        // Forces the overlays on, because a hidden one could not catch a touch and the test would
        // prove nothing.
        At(path).SetActive(true);
    }
    TouchDriver user(GetEngine(), [this] { Step(); });
    // Probes down the middle of the board; nullptr means that no interface object takes the touch
    // there.
    for (float y = 200; y < 1050; y += 60) EXPECT_EQ(user.HitAt({540, y}), nullptr) << y;
}

} // namespace
} // namespace Game::Screens
