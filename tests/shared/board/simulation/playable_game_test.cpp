/*
 * Checks the search for faults in a game's terms and players before a match is played. Most cases
 * start from valid data, change one thing and compare the beginning of the returned text, which
 * names the field at fault; nullopt means that the game can be played. FindRulesFault asks only
 * what the rules can play, FindGameFault sets narrower limits, and FindSetUpFault, reached through
 * FaultFor, also looks at the players, the starter and the side that asks.
 */
#include "shared/board/simulation/playable_game.h"

#include <gmock/gmock.h>

#include "shared/board/simulation/match_simulation.h"
#include "shared/state/game/game_definition_model.h"
#include "shared/state/player/player_model.h"

namespace Testing {
namespace {

using namespace ZQ::Tessaro::Shared;
using namespace ZQ::Tessaro::SharedSimulation;
using Platform::Guid;
using testing::StartsWith;

const Guid Ada = Guid::Parse("11111111-1111-1111-1111-111111111111");
const Guid Bob;

// Terms without a fault, on which the tests build their changes. The negative seed is valid too.
GameDefinitionModel Usual() {
    return {.RandomSeed = -5, .RoundCount = 3, .MoveCount = 2, .RoundTime = 30, .BoardWidth = 7, .BoardHeight = 7};
}

/// As the device of Ada, who plays, gets a match from the server.
std::optional<std::string> FaultFor(const GameDefinitionModel& game, std::span<const PlayerModel> players, Guid starter,
                                    MatchSide side = MatchSide::Follower) {
    // The device's own user is fixed here, so a list of players without that id is a fault even if
    // its starter is among them.
    return FindSetUpFault(game, players, starter, Ada, side);
}

PlayerModel Player(Guid id) {
    PlayerModel player;
    player.UserId = id;
    // The booster and the tools are optional, so each is created before its fields are set. The
    // values pass every check, and the tests below spoil them one at a time.
    PlayerBoosterModel& booster = player.SelectedBoosterModel.emplace();
    booster.BoosterType = BoosterType::Thunder;
    booster.ActivatingChargeAmount = 5;
    auto& tools = player.SelectedTools.emplace();
    for (const ToolType type : {ToolType::Hammer, ToolType::Shuffle}) tools.emplace_back().ToolType = type;
    return player;
}

TEST(PlayableGame, EachFaultOfTheTermsIsNamedByItsField) {
    const auto with = [](auto change) {
        GameDefinitionModel game = Usual();
        change(game);
        return game;
    };
    // The values sit just outside the limits, such as 6 and 9 for a side or 0 and 601 for the
    // round time, or far beyond them. When both sides are wrong the width is reported, as it is
    // checked first. A height of 8 is a fault beside a width of 7, since the sides must be equal.
    for (const auto& [game, field] : std::vector<std::pair<GameDefinitionModel, const char*>>{
             {with([](auto& game) { game.GameMode = GameMode{77}; }), "GameMode is 77"},
             {with([](auto& game) { game.BoardWidth = game.BoardHeight = 6; }), "BoardWidth is 6"},
             {with([](auto& game) { game.BoardWidth = game.BoardHeight = 9; }), "BoardWidth is 9"},
             {with([](auto& game) { game.BoardWidth = game.BoardHeight = 1000; }), "BoardWidth is 1000"},
             {with([](auto& game) { game.BoardWidth = -2147483647 - 1; }), "BoardWidth is -2147483648"},
             {with([](auto& game) { game.BoardHeight = 8; }), "BoardHeight is 8"},
             {with([](auto& game) { game.RoundCount = 0; }), "RoundCount is 0"},
             {with([](auto& game) { game.RoundCount = 6; }), "RoundCount is 6"},
             {with([](auto& game) { game.MoveCount = -1; }), "MoveCount is -1"},
             {with([](auto& game) { game.MoveCount = 3; }), "MoveCount is 3"},
             {with([](auto& game) { game.MoveCount = 1 << 30; }), "MoveCount is 1073741824"},
             {with([](auto& game) { game.RoundTime = 0; }), "RoundTime is 0"},
             {with([](auto& game) { game.RoundTime = 601; }), "RoundTime is 601"},
             {with([](auto& game) { game.GameMode = GameMode::Tutorial, game.Rule = "ExcludeColors:Red,Blue,2,4"; }),
              "Rule"},
             {with([](auto& game) { game.GameMode = GameMode::Tutorial, game.Rule = "ExcludeColors:Pink"; }), "Rule"},
         }) {
        // A missing fault becomes "none", which begins with no field's name, so the case fails
        // with a readable text instead of an exception.
        EXPECT_THAT(FindGameFault(game).value_or("none"), StartsWith(field));
        // The set-up search must name the same field, so the terms are checked before the rest.
        // The two tutorial cases show it: they give Rule, although a follower would refuse the
        // tutorial mode as well.
        EXPECT_THAT(FaultFor(game, std::vector{Player(Ada), Player(Bob)}, Ada).value_or("none"), StartsWith(field));
    }
}

TEST(PlayableGame, TheRulesPlayWhatAClientCannotShowOrWouldWaitForLong) {
    GameDefinitionModel game = Usual();
    game.BoardWidth = game.BoardHeight = 14;
    game.RoundTime = 0;
    EXPECT_EQ(FindRulesFault(game), std::nullopt);
    // The round time of 0 is outside the limits too, but only the first fault is returned, and the
    // width comes earlier.
    EXPECT_THAT(FindGameFault(game).value_or("none"), StartsWith("BoardWidth"));
}

TEST(PlayableGame, AMatchHasTwoPlayersOneOfWhomStarts) {
    const std::vector<PlayerModel> both{Player(Ada), Player(Bob)};
    // Either player may start, not just the first in the list or the device's own user.
    EXPECT_EQ(FaultFor(Usual(), both, Bob), std::nullopt);
    // The number of players is checked first: the empty list also lacks the own user, yet it is
    // reported as having 0 players. The last case has two different players and a valid starter,
    // so only the missing own user is left to report.
    for (const auto& [players, starter, field] : std::vector<std::tuple<std::vector<PlayerModel>, Guid, const char*>>{
             {{}, Ada, "Players has 0"},
             {{Player(Ada)}, Ada, "Players has 1"},
             {{Player(Ada), Player(Bob), Player(Guid::NewGuid())}, Ada, "Players has 3"},
             {{Player(Ada), Player(Ada)}, Ada, "Players are"},
             {both, Guid::NewGuid(), "StarterUserId"},
             {{Player(Bob), Player(Guid::NewGuid())}, Bob, "Players lack 11111111-1111-1111-1111-111111111111"},
         }) {
        EXPECT_THAT(FaultFor(Usual(), players, starter).value_or("none"), StartsWith(field));
    }

    // The changed player stands second, which is why the expected paths carry the index 1.
    const auto withBob = [](auto change) {
        PlayerModel bob = Player(Bob);
        change(bob);
        return std::vector{Player(Ada), bob};
    };
    // A charge of 0 or 101 is refused, where the 5 set by Player passes. Type 99 is undefined and
    // appears as a number, while None is a defined type that still cannot be played with.
    for (const auto& [players, field] : std::vector<std::pair<std::vector<PlayerModel>, const char*>>{
             {withBob([](auto& bob) { bob.SelectedBoosterModel.reset(); }), "Players[1].SelectedBoosterModel is"},
             {withBob([](auto& bob) { bob.SelectedBoosterModel->BoosterType = BoosterType{99}; }),
              "Players[1].SelectedBoosterModel.BoosterType is 99"},
             {withBob([](auto& bob) { bob.SelectedBoosterModel->BoosterType = BoosterType::None; }),
              "Players[1].SelectedBoosterModel.BoosterType is None"},
             {withBob([](auto& bob) { bob.SelectedBoosterModel->ActivatingChargeAmount = 0; }),
              "Players[1].SelectedBoosterModel.ActivatingChargeAmount is 0"},
             {withBob([](auto& bob) { bob.SelectedBoosterModel->ActivatingChargeAmount = 101; }),
              "Players[1].SelectedBoosterModel.ActivatingChargeAmount is 101"},
             {withBob([](auto& bob) { bob.SelectedTools->at(1).ToolType = ToolType{-4}; }), "Players[1].SelectedTools"},
         }) {
        EXPECT_THAT(FaultFor(Usual(), players, Ada).value_or("none"), StartsWith(field));
    }
    // A player may come without tools, but not without a booster, as the first case above shows.
    EXPECT_EQ(FaultFor(Usual(), withBob([](auto& bob) { bob.SelectedTools.reset(); }), Ada), std::nullopt);
}

TEST(PlayableGame, AcceptsEveryGameThatTheGameItselfSetsUp) {
    const std::vector<PlayerModel> both{Player(Ada), Player(Bob)};
    // Goes through the values of the enum itself, so a mode added later is tested without a change
    // here.
    for (const GameMode mode : Platform::ValuesOf<GameMode>()) {
        for (const int side : {SmallestBoardSide, LargestBoardSide}) {
            GameDefinitionModel game = Usual();
            game.GameMode = mode;
            game.BoardWidth = game.BoardHeight = side;
            // 600 is the longest round accepted, one second below the 601 refused above.
            game.RoundTime = mode == GameMode::Tutorial ? 600 : 30;
            // Excludes three colours and leaves three, the fewest a tutorial can be played with.
            // The other modes get the rule as well and must not mind it.
            game.Rule = "ExcludeColors:Red,2,Blue";
            EXPECT_EQ(FindGameFault(game), std::nullopt) << Platform::ToString(mode) << side;
            // Asked as the authority, the tutorial passes; only a follower refuses it.
            EXPECT_EQ(FaultFor(game, both, Bob, MatchSide::Authority), std::nullopt) << Platform::ToString(mode);
        }
    }
}

// Only the device has the tutorial, so a server can host no tutorial game, and one that offers it is wrong.
TEST(PlayableGame, ATutorialIsPlayedOnlyByTheDevicesOwnRules) {
    GameDefinitionModel game = Usual();
    game.GameMode = GameMode::Tutorial;
    // The terms are in order by themselves. FaultFor asks as a follower by default, and that is
    // what makes the mode a fault.
    EXPECT_THAT(FaultFor(game, std::vector{Player(Ada), Player(Bob)}, Ada).value_or("none"),
                StartsWith("GameMode is Tutorial"));
}

} // namespace
} // namespace Testing
