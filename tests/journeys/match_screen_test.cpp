/*
 * Plays whole matches on the client's own screen and holds what is drawn against the state that
 * the rules keep. PlayAndCompare drives this: it steps until a client can move or the match is
 * over, lets the counting finish, checks the screen of each client and then makes the move. The
 * match against the bot and the online match share that loop, and the online one also reconnects
 * after every third move. The last test stands apart: it compares the look of the music switch at
 * home with its look in a match.
 */
#include "client/app/names/event_names.h"
#include "client/match/driver/game_controller.h"
#include "client/match/turns/turn_queries.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "shared/state/context/server_context.h"
#include "tests/support/journey/journey_fixture.h"
#include "tests/support/play/shown.h"
#include "tests/support/world/matches.h"

namespace Game::Gameplay {
namespace {

using Testing::TestClient;

class MatchScreenJourney : public Testing::JourneyFixture {
protected:
    /// Past the tutorial, whose first games charge no booster on screen.
    TestClient& BootPlayer() {
        TestClient& client = BootClient();
        client.GetService<Tutorial::IGameTutorialService>().CompleteTutorial();
        return client;
    }

    /// Plays to the end, and before each move holds every client's screen against its rules: scores, moves and charges.
    void PlayAndCompare(const Testing::Clients& clients, const std::function<void(int move)>& afterMove = {}) {
        const auto canMove = [](TestClient* client) { return client->Match().CanMove(); };
        const auto isOver = [&] { return clients.front()->Match().IsOver(); };

        int moves = 0;
        while (true) {
            // Both conditions are needed: after the last move no client can move again, so a wait
            // for a mover alone would not be met.
            StepUntil([&] { return isOver() || std::ranges::any_of(clients, canMove); }, 120s);
            if (isOver()) break;

            // The wait ended and the match is not over, so some client can move and find_if has a
            // result to dereference.
            TestClient& mover = **std::ranges::find_if(clients, canMove);
            StepFor(CountingTime);
            // The number is raised before it is printed, so the first trace reads "before move 1"
            // and afterMove later gets the same number.
            SCOPED_TRACE(fmt::format("before move {}", ++moves));
            for (TestClient* client : clients) ExpectScreenToAgree(*client, client == &mover);

            mover.Match().PlayMove();
            if (afterMove) afterMove(moves);
        }
        // Without a lower bound, a match that ended at once would pass with nothing compared.
        EXPECT_GE(moves, 6);
    }

private:
    /// Enough for the last points to fly, gather and be handed over.
    static constexpr auto CountingTime = 3500ms;

    // Counts by name and by whether the image is enabled, so a Ball that stays in the row with its
    // image off is not taken for a remaining move.
    static int BallsIn(const SceneObject& row) {
        return static_cast<int>(std::ranges::count_if(row.FindAllInChildren<Image>(), [](const Image* image) {
            return image->Object().Name() == "Ball" && image->IsEnabled();
        }));
    }

    // A player without a booster or its bar has nothing to compare. Otherwise the charge decides
    // what must be on screen: 3 of 5 must read "3/5", while 5 of 5 is charged, so the label is not
    // read.
    static void ExpectChargeToAgree(TestClient& client, const std::string& side, const ServerEntity& player) {
        if (!player.hasBooster() || !player.hasBoosterBar()) return;
        const int charge = player.boosterBar().CurrentValue;
        const int needed = player.booster().ActivatingChargeAmount;
        const std::string booster = side + "Booster";
        if (charge < needed) {
            EXPECT_EQ(client.TextOf(booster + "/Charging/Bar/Label"), fmt::format("{}/{}", charge, needed)) << side;
        } else {
            // Either state will do, because this method is not told whose turn it is.
            EXPECT_TRUE(client.IsShown(booster + "/Usable") || client.IsShown(booster + "/Waiting")) << side;
        }
    }

    // The turn is seen from the given client. Online, the mover is checked with true and the other
    // client with false, so both colours and both spotlights are covered by one move; against the
    // bot the single client is the mover each time.
    static void ExpectScreenToAgree(TestClient& client, bool isItsTurn) {
        const Sprite& timeBar = client.Find("Timer").Child("Track/Fill").Get<Image>().GetSprite();
        EXPECT_EQ(timeBar.Name(), isItsTurn ? "ui/bar_fill@blue" : "ui/bar_fill@red");
        EXPECT_EQ(client.IsShown("PlayerSpotlight"), isItsTurn);
        EXPECT_EQ(client.IsShown("RivalSpotlight"), !isItsTurn);
        EXPECT_FALSE(client.IsShown("RoundBanner/Strip"));

        for (const ServerEntity& player : client.Match().Rules().GetEntities(ServerMatcher::Player())) {
            // The rules list both players, and the id on this client's board tells which is its
            // own. The side then names the objects to read, so the same player is "Player" on one
            // screen and "Rival" on the other.
            const bool isLocal = player.player().PlayerId == MyPlayerId(client.Match().Board());
            const std::string side = isLocal ? "Player" : "Rival";
            EXPECT_EQ(client.TextOf(side + "ScoreBoard"), std::to_string(player.totalScore().Value)) << side;
            EXPECT_EQ(BallsIn(client.Find(side + "Moves")), player.remainingMove().Value) << side;
            ExpectChargeToAgree(client, side, player);
        }
    }
};

TEST_F(MatchScreenJourney, AgreesWithTheRulesAgainstTheBot) {
    TestClient& ada = BootPlayer();
    Testing::StartSinglePlayerMatch(*this, ada);
    PlayAndCompare({&ada});
}

TEST_F(MatchScreenJourney, AgreesWithTheRulesOnlineAlsoAfterASnapshotInTheMiddleOfAMove) {
    TestClient& ada = BootPlayer();
    TestClient& bob = BootPlayer();
    Testing::StartOnlineMatch(*this, {&ada, &bob});
    const auto& catchUps = ada.Watch(EventNames::GameReconnectFinished);

    PlayAndCompare({&ada, &bob}, [&](int move) {
        // Lets moves 3, 6, 9 and so on through.
        if (move % 3 != 0) return;
        // Much shorter than CountingTime, so the snapshot comes while the move is still being
        // shown. The comparison before the next move then tells whether the screen has caught up.
        StepFor(600ms);
        ada.Match().Driver().Reconnect();
    });
    // At one catch-up for each reconnect this takes moves 3, 6 and 9, so the match has to last
    // longer than the six moves that PlayAndCompare asks for.
    EXPECT_GE(catchUps.size(), 3u);
}

TEST_F(MatchScreenJourney, ItsSoundSwitchesLookAsThoseAtHome) {
    // Each shown image of a switch with its sprite and size, and each shown text; a row's icon is not the switch.
    const auto lookOf = [](TestClient& client, std::string_view path) {
        std::vector<std::string> look;
        for (const Image* image : client.Find(path).FindAllInChildren<Image>()) {
            const Vector2 size = RectTransform::Of(image->Object()).Size();
            if (Testing::IsShown(image->Object()) && image->Object().Name() != "Icon")
                look.push_back(fmt::format("{} {}x{}", image->GetSprite().Name(), size.X, size.Y));
        }
        for (const std::string& text : Testing::ShownTexts(client.Find(path))) look.push_back(text);
        return look;
    };
    TestClient& ada = BootPlayer();
    const auto atHome = [&](const char* tapped) {
        StepUntil([&] { return ada.IsShown(tapped); });
        ada.Tap(tapped);
        StepFor(1s);
        return lookOf(ada, "Music/Switch");
    };
    const auto inMatch = [&](const char* tapped, const char* shown) {
        StepUntil([&] { return ada.IsShown(tapped); });
        ada.Tap(tapped);
        StepFor(1s);
        return lookOf(ada, shown);
    };
    const auto homeOn = atHome("SettingsButton");
    // Here the switch itself is tapped, so the look that comes back is that of the music turned
    // off.
    const auto homeOff = atHome("Music/Switch");
    // The look is dropped; the tap is needed to turn the music on again, so that the match starts
    // with the switch lit.
    atHome("Music/Switch");
    ada.Tap("CloseButton");

    Testing::StartSinglePlayerMatch(*this, ada);
    EXPECT_EQ(inMatch("SettingsButton", "Music/Lit"), homeOn);
    EXPECT_EQ(inMatch("Content/Music", "Music/Unlit"), homeOff);
    // If both looks were the same, the two comparisons above would prove nothing about the state
    // of the switch.
    EXPECT_NE(homeOn, homeOff);
}

} // namespace
} // namespace Game::Gameplay
