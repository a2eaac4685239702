/*
 * Checks the beginning and end of a match: what leaving clears away, what the driver does before
 * it is initialized, and what happens when something it needs is missing. Some tests load the
 * board scene without initializing the driver, to reach the state between loading and Initialize.
 * The rest open and leave matches in the usual way.
 */
#include "client/app/names/scene_names.h"
#include "client/match/definition/i_game_definition_service.h"
#include "client/net/socket/socket_events.h"
#include "platform/engine/pool/object_pool.h"
#include "shared/state/context/debug_context.h"
#include "tests/support/match/match_fixture.h"

namespace Game::Gameplay {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class MatchLifetime : public Testing::MatchFixture {
protected:
    /// Loads the board alone, for the set-up of a match that was left.
    void LoadBoardAfter(const Testing::MatchOptions& options) {
        // Opening the match first stores its definition, which outlives leaving it. The scene
        // loaded afterwards finds that definition, but its driver has not been initialized.
        OpenMatch(options);
        LeaveMatch();
        GetEngine().Scenes().Load(SceneNames::Game);
        Step(2);
    }
};

TEST_F(MatchLifetime, LeavingEndsEverythingAndTheNextMatchBeginsEmpty) {
    StartMatch();
    // The handle is kept across the end of the match to show that the entity itself is gone, and
    // not just the way to it.
    const GameEntity player = Board().myPlayerEntity();
    LeaveMatch();

    EXPECT_FALSE(player);
    EXPECT_EQ(SpawnedCount(GetEngine()), 0);
    EXPECT_FALSE(DebugContext::VisualContexts() || DebugContext::GameplayContexts());
    // A listener left over from the ended match would log this event.
    Fire(EventNames::SocketTurnStarted, Network::SocketTurnStartedReceivedEvent{});
    EXPECT_EQ(CountLogged("Turn started received"), 0);

    // Another mode and seed make leftovers of the first match show up as differences.
    StartMatch({.Mode = GameMode::Bullseye, .Seed = 2});
    EXPECT_THAT(Differences(), testing::IsEmpty());
}

TEST_F(MatchLifetime, BeforeInitializeTheDriverIgnoresTheBackground) {
    LoadBoardAfter({.IsOnline = true});
    const auto& reconnects = Watch(EventNames::GameReconnectInitiated);
    // In an online match that is running, this would ask for a reconnect and report the change of
    // focus.
    GetEngine().SetInBackground(true);
    GetEngine().SetInBackground(false);
    Step();

    EXPECT_TRUE(reconnects.empty());
    EXPECT_TRUE(Analytics.Events.empty());
}

TEST_F(MatchLifetime, AMatchNeedsDelaysAndAKnownMode) {
    // The driver stays uninitialized after the throw, so the second half of the test can call
    // Initialize on it again.
    EXPECT_THROW(OpenMatch({.Mode = static_cast<GameMode>(7)}), std::out_of_range);
    EXPECT_FALSE(Driver().IsInitialized());

    GetService<IGameDefinitionService>().SetDelayDefinitions(std::nullopt);
    EXPECT_THAT([this] { Driver().Initialize(); }, testing::ThrowsMessage<std::logic_error>(HasSubstr("delays")));
}

TEST_F(MatchLifetime, AMissingObjectIsReportedAndTheMatchIsStillBuilt) {
    LoadBoardAfter({.Mode = GameMode::Bullseye});
    Driver().Initialize();

    // The log and the analytics report the same three parts, a message, a stack trace and an
    // exception, each ending with the same mode name even though this match is played in Bullseye.
    const auto line = [](const char* start) { return AllOf(StartsWith(start), EndsWith(" ClassicMode")); };
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(line("Message : "), HasSubstr("PlayerScoreBoard")),
                                          line("StackTrace : "), line("Exception : ")));
    EXPECT_THAT(Analytics.Lines(),
                ElementsAre(line("CTOR_ERROR MESSAGE"), line("CTOR_ERROR STACKTRACE"), line("CTOR_ERROR EXCEPTION")));
    // Building goes on past the missing object: other parts of the scene are found, and what is
    // absent stays empty.
    EXPECT_TRUE(Driver().Board().Scene.VfxContainer);
    EXPECT_FALSE(Driver().Board().Scene.RivalBoosterPieceIcon);
}

} // namespace
} // namespace Game::Gameplay
