/*
 * Calls the debug panel's options on a client booted in debug mode, and checks that their effect
 * arrives at the server, the hub, matchmaking or the clipboard. Options set for a match have to be
 * in place before the search for it starts. What the server keeps is checked by booting the client
 * again and asking the services of the new run.
 */
#include "client/app/debug/debug_panel_mediator.h"
#include "client/app/device/i_device_identifier_service.h"
#include "client/match/definition/i_game_definition_service.h"
#include "client/net/economy/i_economy_service.h"
#include "client/net/user/i_user_data_service.h"
#include "platform/engine/engine.h"
#include "tests/journeys/play_loop_fixture.h"
#include "tests/support/world/matches.h"

namespace Game::Screens {
namespace {

/// A tester's device: the game with its debug panel, against the real server.
class DebugPanel : public PlayLoopFixture {
protected:
    TestClient& BootTester() {
        TestClient& client = AddClient();
        // Has to be set between adding and booting the client, which is why BootClient is not used
        // here.
        client.Settings.ForEngine.IsDebug = true;
        Boot(client);
        return client;
    }

    static Common::DebugOptions& Options(TestClient& client) {
        // Looked up through the engine on each call, so no panel of an earlier run is held.
        return Common::DebugPanelMediator::Current(client.GetEngine());
    }
};

TEST_F(DebugPanel, CreditsReachTheServerAndTheScreens) {
    TestClient& ada = BootTester();
    const auto& economy = ada.GetService<Gameplay::IEconomyService>();
    const int gold = economy.GetCurrencyAmount(Gameplay::CurrencyTypes::Gold);
    const int trophies = economy.GetTrophyAmount();

    // Despite its name the option adds to the balance: the result is the old gold plus 40, and the
    // later call with 0 changes nothing.
    Options(ada).SetGoldAmount(40);
    Options(ada).SetTrophyAmount(5);
    Options(ada).SetGoldAmount(0);
    StepFor(1s);
    EXPECT_EQ(economy.GetCurrencyAmount(Gameplay::CurrencyTypes::Gold), gold + 40);
    EXPECT_EQ(economy.GetTrophyAmount(), trophies + 5);

    // The new run has to show the same gold, so the credit was stored and not merely displayed.
    Boot(ada);
    EXPECT_EQ(ada.GetService<Gameplay::IEconomyService>().GetCurrencyAmount(Gameplay::CurrencyTypes::Gold), gold + 40);
}

TEST_F(DebugPanel, TheSeedAndTheSnapshotReachTheHubAndTheModeReachesMatchmaking) {
    TestClient& ada = BootTester();
    Options(ada).SetEnableTutorial(false);
    // Given before the search, so that the match is dealt with it: the game's definition must
    // carry the same 4321.
    Options(ada).SetGameSeed(4321);
    Reach(ada, "PlayButton");
    Search(ada);
    AwaitGame(ada);
    const auto& game = ada.GetService<Gameplay::IGameDefinitionService>();
    EXPECT_FALSE(game.IsSinglePlayerGame());
    EXPECT_EQ(game.GameDefinition().RandomSeed, 4321);

    const auto& snapshots = ada.Watch(EventNames::SocketSnapshotReceived);
    Options(ada).RequestSnapShot();
    StepUntil([&] { return !snapshots.empty(); }, 3s);

    Testing::LeaveMatch(*this, ada);
    // The mode counts for the next search, so the online match is left first.
    Options(ada).SetSinglePlayerMode(true);
    Search(ada);
    AwaitGame(ada);
    EXPECT_TRUE(game.IsSinglePlayerGame());
    Testing::LeaveMatch(*this, ada);
}

TEST_F(DebugPanel, TheUserIdIsTheOneThatLogsInAndAResetMakesANewcomerOfIt) {
    TestClient& ada = BootTester();
    Options(ada).CopyUserID();
    // What is copied is the device's id, with which it logs in, and not the user id that the
    // server gave.
    EXPECT_EQ(ada.Backend().Clipboard(), ada.GetService<Common::IDeviceIdentifierService>().GetDeviceId());
    EXPECT_EQ(ada.Backend().Clipboard().size(), 32);

    auto& user = ada.GetService<Network::IUserDataService>();
    const Guid id = user.UserId().value();
    // Gold and a finished tutorial give the reset something to undo.
    Options(ada).SetGoldAmount(40);
    Options(ada).SetEnableTutorial(false);
    StepFor(1s);
    const int credited = ada.GetService<Gameplay::IEconomyService>().GetCurrencyAmount(Gameplay::CurrencyTypes::Gold);

    Options(ada).ResetMyUser();
    // The game quits about two seconds after the reset: still running at 1.9 s, quitting by 2.1 s.
    StepFor(1900ms);
    EXPECT_FALSE(ada.GetEngine().IsQuitting());
    StepFor(200ms);
    EXPECT_TRUE(ada.GetEngine().IsQuitting());

    Boot(ada);
    // The reset keeps the user's id and clears the progress: the 40 are gone again, and the
    // tutorial is open.
    EXPECT_EQ(ada.GetService<Network::IUserDataService>().UserId(), id);
    EXPECT_EQ(ada.GetService<Gameplay::IEconomyService>().GetCurrencyAmount(Gameplay::CurrencyTypes::Gold),
              credited - 40);
    EXPECT_FALSE(ada.GetService<Tutorial::IGameTutorialService>().IsTutorialCompleted());
}

} // namespace
} // namespace Game::Screens
