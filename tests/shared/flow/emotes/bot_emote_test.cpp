/*
 * Checks when the bot answers an event with an emote, which one it picks and how long it waits. A
 * table lists the occasions, and one test plays each of them with the first roll forced to a value
 * inside or outside its range. The forcing discards draws until a copy of the random service shows
 * the wanted roll next, so nothing may draw between that and the event. Two more tests cover the
 * limit per turn and the sending.
 */
#include <functional>

#include <gmock/gmock.h>

#include "shared/state/social/chat_message_model.h"
#include "tests/support/simulation/player_actions.h"
#include "tests/support/simulation/turn_steps.h"

namespace Testing::BotEmoteTests {
namespace {

using enum GameplayMessageType;

void Score(TestSimulation& game, int points) {
    // Stands in for a scored match group: the bot reacts to the score entity, so no board or swap
    // is needed.
    game.Context().CreateEntity().AddAddedScoreOfMatchGroup(points);
    game.Tick();
}

ServerEntity WaitingEmote(const TestSimulation& game) {
    // Yields an empty entity, which tests as false, when no emote is waiting.
    return game.Context().GetGroup(ServerMatcher::BotEmote()).GetSingleEntity();
}

void DropWaitingEmotes(TestSimulation& game) {
    // Preparing an occasion can itself trigger an emote. It has to go before the event, or it
    // would be taken for the reaction.
    for (const ServerEntity& emote : game.Context().GetEntities(ServerMatcher::BotEmote())) emote.Destroy();
}

/// Something to which the bot reacts when its first roll lies in a range.
struct Occasion {
    std::string_view Name;
    // Runs before the roll is forced, so it may draw freely. Happen runs after it, and its first
    // draw must be the one that decides.
    std::function<void(TestSimulation&)> Prepare;
    std::function<void(TestSimulation&)> Happen;
    // Both ends belong to the range and rolls go from 0 to 99. The range 51 to 99, for example,
    // makes the bot react in 49 of 100 cases.
    int LowestRoll;
    int HighestRoll;
    float Delay;
    // The complete repertoire: a code that is never picked fails the test just like an unknown
    // one.
    std::set<std::string> Codes;
};

void StartHumansTurn(TestSimulation& game) {
    game.Start();
}

void StartBotsTurn(TestSimulation& game) {
    game.Start();
    PassTurn(game);
}

std::function<void(TestSimulation&)> PassToHumanWithBotAt(int score) {
    return [score](TestSimulation& game) {
        // The human always has 1 point, so a score of 2 puts the bot ahead and 0 puts it behind.
        game.Player(FirstPlayer).ReplaceTotalScore(1);
        game.Player(SecondPlayer).ReplaceTotalScore(score);
        PassTurn(game);
    };
}

void Greet(TestSimulation& game) {
    game.Send<StartGame>();
    game.Tick();
}

void Hesitate(TestSimulation& game) {
    // A single tick of ten seconds is enough to count as idle.
    game.Tick(1, 10);
}

void ScoreHigh(TestSimulation& game) {
    // Just above the limit, as a match of 10 points brings no reaction.
    Score(game, 11);
}

void FireBooster(TestSimulation& game) {
    UseBooster(game, BoosterType::Thunder);
    game.Tick();
}

// clang-format off
const std::vector<Occasion> Occasions{
    {"start",             [](auto&) {},    Greet,                   51, 99, 3, {"emtHello", "smile"}},
    {"idle human",        StartHumansTurn, Hesitate,                26, 99, 1, {"zz"}},
    {"human's big match", StartHumansTurn, ScoreHigh,               20, 99, 2, {"emtLol", "emtVaov", "angryRed", "shock"}},
    {"bot's big match",   StartBotsTurn,   ScoreHigh,               20, 99, 2, {"emtGoodGame", "emtBye", "emtHaha", "sunGlasses"}},
    {"human's booster",   StartHumansTurn, FireBooster,              0, 50, 4, {"emtOps", "xx", "ops", "cry", "sunGlasses"}},
    {"bot ahead",         StartBotsTurn,   PassToHumanWithBotAt(2), 41, 99, 3, {"emtBye", "lol", "sunGlasses"}},
    {"bot behind",        StartBotsTurn,   PassToHumanWithBotAt(0), 41, 99, 3, {"emtOps", "angryRed", "xx", "cry"}},
};
// clang-format on

/// Makes the next roll come out as wanted.
void SkipToRoll(RandomService& random, int roll) {
    while (RandomService(random).GetGenericRandomInt(0, 100) != roll) random.GetGenericRandomInt(0, 100);
}

TEST(BotEmotes, EachOccasionHasItsOddsItsDelayAndItsRepertoire) {
    for (const Occasion& occasion : Occasions) {
        SCOPED_TRACE(occasion.Name);
        std::set<std::string> codes;
        const auto reactsTo = [&](int roll, int seed = 0) {
            // Each call plays a new game, so one reaction cannot influence the next.
            TestSimulation game({.Seed = seed, .Players = HumanAndBot()});
            occasion.Prepare(game);
            DropWaitingEmotes(game);
            // Has to stand directly before the event, since any draw in between would use up the
            // prepared roll.
            SkipToRoll(game.Random(), roll);
            occasion.Happen(game);
            const ServerEntity emote = WaitingEmote(game);
            if (!emote) return false;

            const auto [type, code] = emote.botEmote();
            EXPECT_EQ(emote.duration().Value, occasion.Delay);
            // The prefix of the code decides the type: "emtHello" is a text, "smile" an emoji.
            EXPECT_EQ(type, code.starts_with("emt") ? EmoteType::Text : EmoteType::Emoji);
            codes.insert(code);
            return true;
        };

        // Tries the nearest roll outside the range. For the range 0 to 50 that is 51; the others
        // reach up to 99, so it lies below them, such as 50 for 51 to 99.
        EXPECT_FALSE(reactsTo(occasion.LowestRoll == 0 ? occasion.HighestRoll + 1 : occasion.LowestRoll - 1));
        EXPECT_TRUE(reactsTo(occasion.HighestRoll));
        // The roll stays the same while the seeds vary the later draw that picks the code.
        // Together the 25 games must show the whole repertoire.
        for (int seed = 0; seed < 25; ++seed) EXPECT_TRUE(reactsTo(occasion.LowestRoll, seed));
        EXPECT_EQ(codes, occasion.Codes);
    }
}

TEST(BotEmotes, OnlyTheFirstMatchAboveTenPointsOfATurnCounts) {
    TestSimulation game({.Players = HumanAndBot()});
    game.Start();
    const auto reactsTo = [&](int points) {
        DropWaitingEmotes(game);
        SkipToRoll(game.Random(), 99);
        Score(game, points);
        return WaitingEmote(game).hasBotEmote();
    };

    // A match of 10 points neither brings a reaction nor uses up the one of this turn, so the
    // following 11 still counts. Two passes later a new turn allows another.
    EXPECT_FALSE(reactsTo(10));
    EXPECT_TRUE(reactsTo(11));
    EXPECT_FALSE(reactsTo(11));
    PassTurn(game);
    PassTurn(game);
    EXPECT_TRUE(reactsTo(11));
}

TEST(BotEmotes, AreSentOnceAfterTheirDelayAndLeaveNothingBehind) {
    TestSimulation game({.Players = HumanAndBot()});
    game.Start();
    DropWaitingEmotes(game);
    SkipToRoll(game.Random(), 99);
    Score(game, 11);
    const std::string code = WaitingEmote(game).botEmote().EmoteCode;

    // Four half seconds make up the delay of 2, yet nothing has been sent by then. It goes out
    // within the next four ticks, once, and the waiting entity is gone.
    game.Tick(4, 0.5f);
    EXPECT_TRUE(game.Sent<BotEmoteUsed>().empty());
    game.Tick(4, 0.5f);
    ASSERT_EQ(game.Sent<BotEmoteUsed>().size(), 1U);
    EXPECT_EQ(game.Sent<BotEmoteUsed>().front()->Message, code);
    EXPECT_FALSE(WaitingEmote(game));
}

} // namespace
} // namespace Testing::BotEmoteTests
