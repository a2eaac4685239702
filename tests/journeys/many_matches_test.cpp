/*
 * Plays one match after another on a single client to find what a match leaves behind. The first
 * match sets the standard: its record of moves and the stock counted after it. Later matches are
 * mostly broken off in the middle of a chain, and after each one the stock must be the same; now
 * and then the first game is repeated and must run identically.
 */
#include "client/framework/event/event_dispatcher.h"
#include "client/match/session/i_game_session_service.h"
#include "platform/engine/pool/object_pool.h"
#include "platform/engine/scene/scene_tree.h"
#include "platform/engine/task/scheduler.h"
#include "platform/engine/tween/tweener.h"
#include "tests/support/journey/journey_fixture.h"
#include "tests/support/journey/repetitions.h"
#include "tests/support/play/turn_audit.h"
#include "tests/support/world/matches.h"

namespace Game::Gameplay {
namespace {

using Testing::TestClient;

// The predicate answers false for each tween, so the search does not stop at the first one and
// visits them all.
std::size_t CountTweens(Engine& engine) {
    std::size_t count = 0;
    engine.Use<Tweener>().IsAnyPlaying([&count](const Playback&) {
        ++count;
        return false;
    });
    return count;
}

class ManyMatches : public Testing::JourneyFixture {
protected:
    /// All that a match could leave behind, by name.
    std::map<std::string, std::size_t> TakeStock() {
        Engine& engine = Ada.GetEngine();
        return {
            {"objects", engine.Scenes().ObjectCount()},
            {"spawned copies", SpawnedCount(engine)},
            {"subscriptions", dynamic_cast<EventDispatcher&>(Ada.GetService<IEventDispatcher>()).ListenerCount()},
            {"tasks", engine.Tasks().RunningCount()},
            {"tweens", CountTweens(engine)},
        };
    }

    /// Gives the record of the moves, and how long they took.
    std::string PlayTheSameGame() {
        Testing::StartSinglePlayerMatch(*this, Ada);
        Testing::TurnAudit audit(Ada.Match());
        int frames = 0;
        AfterFrame = [&] {
            audit.Observe();
            ++frames;
        };
        Testing::PlayToEnd(*this, {&Ada});
        AfterFrame = {};

        EXPECT_THAT(audit.Faults(), testing::IsEmpty());
        // The number of frames is part of the text, so a game with the same moves but another pace
        // counts as different.
        return fmt::format("{}{} frames", Ada.GetService<IGameSessionService>().GameRecord()->ToString(), frames);
    }

    /// Stops at another moment of a chain each time.
    void PlayIntoAChain(int number) {
        // Mode, seed and stopping point all follow from the number: match 2 takes Modes[2] and 2 *
        // 7 % 30 = 14 steps, match 3 takes Modes[0] and 21.
        constexpr GameMode Modes[] = {GameMode::Classic, GameMode::Bullseye, GameMode::SpecialGifts};
        Testing::StartSinglePlayerMatch(*this, Ada, Modes[number % std::size(Modes)], number);
        Testing::MatchPlayer& player = Ada.Match();
        player.WaitForMove();
        player.PlayMove();
        StepUntil([&player] { return player.Board().currentBoardEventEntity().hasMatchEventInfo(); });
        Step(number * 7 % 30);
        EXPECT_FALSE(player.IsAtRest());
    }

    void Leave() {
        // The handle is taken while the match still exists, to see it turn invalid later. Outside
        // a match it is empty and the check passes.
        const GameEntity entity = Ada.Match().IsInMatch() ? Ada.Match().Board().myPlayerEntity() : GameEntity();
        Testing::LeaveMatch(*this, Ada);
        StepFor(5s); // Sounds ring out.
        EXPECT_FALSE(entity) << "The entities end with their match.";
    }

    TestClient& Ada = BootClient();
};

TEST_F(ManyMatches, LeaveNothingBehindAndTheLastPlaysLikeTheFirst) {
    const std::string first = PlayTheSameGame();
    Leave();
    // Counted after the first match and not before it, so that what is made once and then kept
    // does not pass for a leak.
    const auto stock = TakeStock();
    EXPECT_EQ(stock.at("spawned copies"), 0u);

    const int count = Testing::Repetitions("GLIMORA_MATCHES", 6);
    for (int number = 2; number <= count; ++number) {
        // With the default of 6, matches 2 to 5 are broken off and the sixth repeats the first,
        // after all the disturbance.
        if (number % 10 == 0 || number == count) {
            EXPECT_EQ(PlayTheSameGame(), first) << "match " << number;
        } else {
            PlayIntoAChain(number);
        }
        Leave();
        ASSERT_EQ(TakeStock(), stock) << "after match " << number;
    }
}

} // namespace
} // namespace Game::Gameplay
