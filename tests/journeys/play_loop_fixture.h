#pragma once

#include "client/app/names/event_names.h"
#include "client/app/names/screen_names.h"
#include "client/net/socket/i_socket_service.h"
#include "client/screens/meta/booster_selection/booster_chose_event.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"
#include "tests/support/journey/journey_fixture.h"

namespace Game::Screens {

using Testing::TestClient;

/// The way from a chosen booster into a match, as a player goes it.
class PlayLoopFixture : public Testing::JourneyFixture {
protected:
    /// A player on the home screen, with the tutorial behind them.
    TestClient& BootRegular() {
        TestClient& client = AddClient();
        client.Start();
        client.GetService<Tutorial::IGameTutorialService>().CompleteTutorial();
        StepUntil([&client] { return client.HasBooted(); });
        Reach(client, "PlayButton");
        return client;
    }

    void Reach(TestClient& client, std::string_view path, Seconds limit = 30s) {
        SCOPED_TRACE(path);
        StepUntil([&] { return client.IsShown(path); }, limit);
    }

    static void Search(TestClient& client, BoosterType booster = BoosterType::Thunder) {
        client.Fire(EventNames::OpenMatchmakingScreen, BoosterChoseEvent{booster});
    }

    /// Steps until the versus popup has come and gone.
    void AwaitGame(TestClient& client) {
        StepUntil([&client] { return client.ActiveScreen() == ScreenNames::Game && !client.IsShown("Versus"); });
    }

    /// The player must come to rest at home, with the hub closed and no popup left over.
    void ExpectHome(TestClient& client) {
        StepFor(8s);
        EXPECT_EQ(client.ActiveScreen(), ScreenNames::Home);
        EXPECT_FALSE(client.IsShown("Versus"));
        EXPECT_THAT(client.GetService<Network::ISocketService>().GetState(),
                    testing::AnyOf(Net::HubState::Initial, Net::HubState::CloseInitiated, Net::HubState::Closed));
    }
};

} // namespace Game::Screens
