/*
 * Plays matches to their end and checks what follows: ribbon, rewards, badges, buttons, and the
 * holdings on client and server. Some tests play a real match, in which the local server decides
 * what is paid; others call Show, which puts a made-up result into the session service and fires
 * EndGame. AwaitButtons then marks the moment from which the player can go on. Conditions are set
 * through accounts on the server and keys in the persistence service, and faults that a test
 * provokes are collected with TakeErrors.
 */
#include "client/framework/persistence/i_persistence_service.h"
#include "client/ladder/highest_studio_key.h"
#include "client/match/activity/i_daily_user_activity_follow_service.h"
#include "client/match/session/i_game_session_service.h"
#include "client/net/economy/i_economy_service.h"
#include "client/net/user/i_user_data_service.h"
#include "client/screens/match/chat/chat_container_mediator.h"
#include "client/screens/meta/game_end/game_end_reward_badge_string_model.h"
#include "client/screens/meta/matchmaking/single_player_choice.h"
#include "client/screens/meta/win_streak/win_streak_keys.h"
#include "tests/journeys/play_loop_fixture.h"
#include "tests/support/world/matches.h"

namespace Game::Screens {
namespace {

using Gameplay::IGameSessionService;
using Network::IUserDataService;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// Trophies, and gold.
using Holdings = std::pair<int, int>;

class GameEnd : public PlayLoopFixture {
protected:
    // Both must be searching before anything is awaited, since each is to be the other's opponent.
    // Who moves first is left open, so the wait ends as soon as either can.
    void StartDuel(TestClient& first, TestClient& second) {
        Search(first);
        Search(second);
        AwaitGame(first);
        StepUntil([&] { return first.Match().CanMove() || second.Match().CanMove(); });
    }

    static void Surrender(TestClient& client) {
        client.GetService<Network::ISocketService>().SendGameMessage(GameMessageTag::GameSurrender, {});
    }

    // NewGameButton comes when the player is free to go on, ContinueButton when something has to
    // be seen first. A test that waits for the match itself to finish must pass a longer limit.
    void AwaitButtons(TestClient& client, Seconds limit = 30s) {
        StepUntil([&client] { return client.IsShown("ContinueButton") || client.IsShown("NewGameButton"); }, limit);
    }

    /// Both the client and the server must hold this.
    void ExpectHoldings(TestClient& client, Holdings expected) {
        const auto& economy = client.GetService<Gameplay::IEconomyService>();
        EXPECT_EQ(Holdings(economy.GetTrophyAmount(), economy.GetCurrencyAmount(Gameplay::CurrencyTypes::Gold)),
                  expected);
        EditAccount(client, [&](LocalServer::Account& account) {
            EXPECT_EQ(Holdings(account.Trophies, account.Gold), expected);
        });
    }

    // A lost booster takes the place of the coins, so the second number has two meanings: "25 5"
    // is 25 trophies and 5 gold, while "-15 -1" is 15 trophies and one booster lost, with the gold
    // untouched.
    static std::string Amounts(TestClient& client) {
        return client.TextOf("Rewards/Trophies") + " " +
               client.TextOf(client.IsShown("LostBooster") ? "LostBooster" : "Rewards/Coins");
    }

    static auto Activity(TestClient& client) {
        const auto& day = client.GetService<Gameplay::IDailyUserActivityFollowService>().UserActivityModel();
        return std::array{day.WonGameCount, day.DrawGameCount, day.LostGameCount};
    }

    // Value and reward hold the same gold because the operator is a sum: what is added is what is
    // paid. ProgressValue stays unset.
    static PlayerRewardItemModel Line(std::string source, int trophies, int gold) {
        return {.SourceId = source,
                .EconomyOperatorType = OperatorType::Sum,
                .ProgressOperatorType = OperatorType::Sum,
                .EconomyValue = EconomyModel{gold},
                .EconomyReward = EconomyModel{gold},
                .ProgressReward = ProgressModel{.Trophy = trophies}};
    }

    void CloseScreen(TestClient& client) {
        Testing::LeaveMatch(*this, client);
        StepFor(500ms);
    }

    /// Opens the screen on a made-up game against the bot, whose id is all zeros.
    void Show(TestClient& client, std::vector<PlayerRewardItemModel> lines, bool isWin = true,
              GameResultType type = GameResultType::Normal, std::optional<bool> isServerFailure = {}) {
        CloseScreen(client);
        const Guid userId = client.GetService<IUserDataService>().UserId().value();
        GameFinishedDto finished;
        finished.GameResultType = type;
        finished.IsServerFailure = isServerFailure;

        auto& session = client.GetService<IGameSessionService>();
        session.SetGameFinishedDto(finished);
        // Both results must be in the session before EndGame is fired; without this one the screen
        // logs "GameEndResultDto is null". On a defeat WinnerId equals the id left unset for the
        // bot.
        session.SetGameEndResultDto(GameEndResultDto{
            .Players = {{{.UserId = userId, .IsWinner = isWin, .Rewards = PlayerRewardModel{.Rewards = lines}},
                         {.IsWinner = !isWin}}},
            .WinnerId = isWin ? userId : Guid()});
        client.Fire(EventNames::EndGame);
        Reach(client, "Rewards");
    }

    /// A player on fire, who has seen that at home.
    TestClient& BootOnFire() {
        // The account is changed on the server after the first boot, so the client boots again to
        // load the trophies and the streak.
        TestClient& client = BootRegular();
        client.GetService<Tutorial::IGameTutorialService>().SaveData();
        EditAccount(client, [this](LocalServer::Account& account) {
            account.AddTrophies(400);
            account.Streak = {.Wins = 3, .Fire = LocalServer::Fire{Guid::NewGuid(), Clock.UtcNow() + 20min}};
        });
        Boot(client);
        StepFor(2s);
        // Stored as already seen, so that a fire bonus plays like any other. With false, the
        // screen takes the game for the one that lit the fire.
        client.GetService<IPersistenceService>().SaveData(IsOnFireActiveKey, true);
        return client;
    }
};

TEST_F(GameEnd, AWinAndALossShowWhatTheServerPaidAndLeadOnOnce) {
    TestClient& ada = BootRegular();
    TestClient& bob = BootRegular();
    // Twenty trophies leave room for the loss of 15, so Bob ends at 20 - 15 = 5. From 0 the loss
    // would not show, as a beaten account stays at 0.
    EditAccount(bob, [](LocalServer::Account& account) { account.AddTrophies(20); });
    StartDuel(ada, bob);
    // Ada alone plays, so Bob makes no points and must lose.
    Testing::PlayToEnd(*this, {&ada});
    AwaitButtons(ada);
    AwaitButtons(bob);

    EXPECT_EQ(ada.TextOf("Ribbon"), "You won!");
    EXPECT_EQ(Amounts(ada), "25 5");
    EXPECT_EQ(Activity(ada), (std::array{1, 0, 0}));
    EXPECT_TRUE(ada.IsShown("Player/Body/Crown") && ada.IsShown("Celebration"));
    EXPECT_EQ(bob.TextOf("Ribbon"), "You lost");
    EXPECT_EQ(Amounts(bob), "-15 -1");
    EXPECT_EQ(Activity(bob), (std::array{0, 0, 1}));
    EXPECT_TRUE(bob.IsShown("Opponent/Body/Crown") && !bob.IsShown("Celebration"));
    EXPECT_EQ(bob.TextOf("Player/Body/ScorePlate"), "<size=75%>POINTS <size=100%>0");
    EXPECT_EQ(bob.TextOf("Opponent/Body/ScorePlate"), ada.TextOf("Player/Body/ScorePlate"));

    const auto& selections = ada.Watch(EventNames::OpenBoosterSelectionScreen);
    const auto& homes = bob.Watch(EventNames::OpenHomeScreen);
    ada.Tap("NewGameButton");
    EXPECT_EQ(selections.size(), 1u);
    // The place is read before the first tap, as the button may be gone by the second, which must
    // neither open home again nor count as a click.
    const Vector2 home = bob.Find("HomeButton").WorldPosition();
    bob.Touch().Tap(home);
    bob.Touch().Tap(home);
    ExpectHome(bob);
    EXPECT_EQ(homes.size(), 1u);
    EXPECT_THAT(ada.Analytics.Lines(), Contains("ScreenVisit EndGameScreen Game").Times(1));
    EXPECT_THAT(ada.Analytics.Lines(), Contains("UIClick PlayButton EndGameScreen").Times(1));
    EXPECT_THAT(bob.Analytics.Lines(), Contains("UIClick HomeButton EndGameScreen").Times(1));
    EXPECT_FALSE(ada.GetService<Network::ISocketService>().IsReady());
    ExpectHoldings(bob, {5, 100});

    // The hub repeats the result to whoever connects again soon.
    Search(ada);
    // This gives a repeated result time to come in. Paid twice, it would leave Ada with 50
    // trophies and 110 gold instead of 25 and 105.
    StepFor(1s);
    EXPECT_EQ(ada.TextOf("Trophies"), "25");
    ExpectHoldings(ada, {25, 105});
    Boot(ada);
    ExpectHoldings(ada, {25, 105});
}

TEST_F(GameEnd, ADrawRaisesBothAndCrownsNeither) {
    TestClient& ada = BootRegular();
    TestClient& bob = BootRegular();
    StartDuel(ada, bob);
    // Nobody moves, so the scores stay level and the match has to run its whole course.
    AwaitButtons(ada, 10min);

    EXPECT_EQ(ada.TextOf("Ribbon"), "It's a draw!");
    EXPECT_EQ(Amounts(ada), "5 2");
    EXPECT_EQ(Activity(ada), (std::array{0, 1, 0}));
    EXPECT_FALSE(ada.IsShown("Crown"));
    EXPECT_EQ(ada.Find("Crests/Player").LocalPosition(), (Vector2{40, 100}));
    EXPECT_EQ(ada.Find("Crests/Opponent").LocalPosition(), (Vector2{-40, 100}));
    ExpectHoldings(ada, {5, 102});
}

TEST_F(GameEnd, TheChatGoesOnAndEndsTheMatchsMute) {
    TestClient& ada = BootRegular();
    TestClient& bob = BootRegular();
    StartDuel(ada, bob);
    auto& store = ada.GetService<IPersistenceService>();
    // Set as if during the match. The end must clear the stored key while the icon still shows the
    // rival as muted, and muting again on this screen must not store it anew.
    store.SaveData(IsOpponentMutedKey, true);
    Surrender(bob);
    AwaitButtons(ada);
    EXPECT_EQ(ada.TextOf("Ribbon"), "Your rival gave up!");
    EXPECT_EQ(bob.TextOf("Ribbon"), "You gave up");
    EXPECT_TRUE(ada.IsShown("MutedIcon"));
    EXPECT_FALSE(store.GetBool(IsOpponentMutedKey));

    for (TestClient* client : {&ada, &bob}) client->Tap("ChatButton");
    StepFor(500ms);
    ada.Tap("Unmute");
    bob.Tap("emtGoodGame");
    Reach(ada, "RivalBubble/Speech", 1s);
    ada.Tap("Mute");
    EXPECT_FALSE(store.GetBool(IsOpponentMutedKey));
    EXPECT_THAT(ada.Analytics.Lines(), Contains("UIClick EmojiButton EndGameScreen").Times(1));
    EXPECT_THAT(ada.Analytics.Lines(), Contains("ScreenVisit GameEnd EndGameScreen").Times(1));
}

TEST_F(GameEnd, WithoutAUsableResultTheOutcomeStandsWithNoRewards) {
    for (const char* result : {"", "null", "{}", R"({"Players":[]})"}) {
        SCOPED_TRACE(result);
        TestClient& ada = BootRegular();
        TestClient& bob = BootRegular();
        StartDuel(ada, bob);
        // Drops texts to Ada that carry message 411, the number under which the test injects its
        // own result further down.
        ada.Link.Conditions().AlterTextToClient = [](std::string& text) {
            if (text.find("[411,") != std::string::npos) text.clear();
        };
        Surrender(ada);
        StepFor(500ms);
        // By now the server's own result has arrived and been dropped; with the filter lifted
        // sooner it could get through.
        ada.Link.Conditions().AlterTextToClient = {};
        if (*result) ada.Link.InjectGameMessage(411, result);
        AwaitButtons(ada);

        EXPECT_EQ(ada.TextOf("Ribbon"), "You gave up");
        EXPECT_EQ(Activity(ada), (std::array{0, 0, 1}));
        EXPECT_TRUE(ada.IsShown("NoRewards") && !ada.IsShown("LostBooster") && !ada.IsShown("Trophies"));
        // A result that was injected but cannot be used is logged once; with none injected there
        // is no error.
        EXPECT_THAT(ada.TakeErrors(), testing::SizeIs(*result ? 1 : 0));
        ExpectHoldings(ada, {0, 100});
        ada.Quit();
        bob.Quit();
    }
}

// The notice that ended the match is fired again after the result has come. It must not wipe the
// winner from the session.
TEST_F(GameEnd, ALateNoticeDoesNotReplaceTheResult) {
    TestClient& ada = BootRegular();
    TestClient& bob = BootRegular();
    StartDuel(ada, bob);
    const auto& notices = ada.Watch(EventNames::SocketGameEnd);
    Surrender(bob);
    AwaitButtons(ada);

    ada.Fire(EventNames::SocketGameEnd, Payload(notices.at(0)));
    EXPECT_TRUE(ada.GetService<IGameSessionService>().GameEndResultDto().value().WinnerId);
}

TEST_F(GameEnd, ASinglePlayerGameEndsWellWhateverBecomesOfItsReport) {
    for (const std::string server : {"works", "fails", "is silent"}) {
        SCOPED_TRACE(server);
        TestClient& ada = BootRegular();
        ada.GetService<IPersistenceService>().SaveData(SinglePlayerModeKey, 1);
        Search(ada);
        AwaitGame(ada);
        ada.Match().WaitForMove();
        // The trouble starts once the match is under way, so that login and search still succeed
        // and the report meets it.
        if (server == "fails") ada.Link.AnswerWith(500, "oops");
        ada.Link.Conditions().IsStalled = server == "is silent";
        ada.Fire(EventNames::SingleSurrender);
        AwaitButtons(ada);

        EXPECT_EQ(Activity(ada), (std::array{0, 0, 1})) << "The winner's id is all zeros, and that is no draw.";
        // The cost is shown when the server has answered the report. Without an answer the buttons
        // and the way home still work.
        EXPECT_EQ(ada.IsShown("LostBooster"), server == "works");
        ada.Tap("HomeButton");
        ExpectHome(ada);
        EXPECT_EQ(ada.TakeErrors().empty(), server == "works");
        ada.Quit();
    }
}

// The server did nothing with a report that it refused for its token: it goes again after the new login, once.
TEST_F(GameEnd, AReportRefusedForItsRetiredTokenIsPaidAfterTheNextLogin) {
    // A login refused as if for a token must not keep the report, nor the login itself, waiting for good.
    for (const bool isLoginRefused : {false, true}) {
        SCOPED_TRACE(isLoginRefused ? "the login is refused too" : "the login works");
        TestClient& ada = BootRegular();
        ada.GetService<IPersistenceService>().SaveData(SinglePlayerModeKey, 1);
        Search(ada);
        AwaitGame(ada);
        ada.Match().WaitForMove();
        const Guid userId = ada.GetService<IUserDataService>().UserId().value();
        Server.Credentials.RetireTokens(userId);
        if (isLoginRefused) ada.Link.AnswerWith(401, "", "/account/loginOrRegister");
        ada.Fire(EventNames::SingleSurrender);
        AwaitButtons(ada);
        StepFor(30s);

        EXPECT_EQ(ada.IsShown("LostBooster"), !isLoginRefused);
        // There is one new login in both cases, so a refused login does not set off another. The
        // report is sent again only if that login worked, and then once.
        EXPECT_EQ(ada.CountLogged("logging in again"), 1);
        EXPECT_EQ(ada.CountLogged("Handshake completed"), 2);
        EXPECT_EQ(ada.CountLogged("Sending again with the next token"), isLoginRefused ? 0 : 1);
        EXPECT_EQ(ada.TakeErrors().empty(), !isLoginRefused);
        ada.Tap("HomeButton");
        ExpectHome(ada);
        ada.Quit();
    }
}

TEST_F(GameEnd, TheButtonsComeWhateverIsWrongWithTheResult) {
    TestClient& ada = BootRegular();
    ada.Fire(EventNames::EndGame);
    AwaitButtons(ada);
    EXPECT_THAT(ada.TakeErrors(), ElementsAre("GameEndResultDto is null"));

    PlayerRewardItemModel strange = Line("Facebook", 0, 5);
    strange.EconomyOperatorType = static_cast<OperatorType>(7);
    Show(ada, {Line("Default", 25, 5), strange});
    AwaitButtons(ada);
    EXPECT_THAT(ada.TakeErrors(), ElementsAre(HasSubstr("operatorType")));
}

TEST_F(GameEnd, ASecondEndChangesNothing) {
    TestClient& ada = BootRegular();
    Show(ada, {Line("Default", 25, 5)});
    // Handled twice, the game would count as two wins, {2, 0, 0}.
    ada.Fire(EventNames::EndGame);
    AwaitButtons(ada);
    ada.Tap("HomeButton");
    ExpectHome(ada);
    EXPECT_EQ(Activity(ada), (std::array{1, 0, 0}));
}

// The trophies are positive although the game was lost, so the heading speaks of earning and the
// second number is gold, not a booster.
TEST_F(GameEnd, ADefeatThatPaysIsNotShownAsACost) {
    TestClient& ada = BootRegular();
    Show(ada, {Line("Default", 10, 0)}, false);
    EXPECT_EQ(ada.TextOf("Ribbon"), "You lost");
    EXPECT_EQ(ada.TextOf("Rewards"), "You earned 10 0");
}

TEST_F(GameEnd, TheRibbonTellsHowItEnded) {
    TestClient& ada = BootRegular();
    // The type goes before the winner: a technical result has words for each side, but a server
    // error reads "Game over" even when the player is marked as the winner.
    for (const auto& [type, isWin, words] : {std::tuple{GameResultType::TechnicalWin, true, "Won by default!"},
                                             std::tuple{GameResultType::TechnicalWin, false, "Lost by default"},
                                             std::tuple{GameResultType::ServerError, true, "Game over"}}) {
        Show(ada, {Line("Default", 0, 0)}, isWin, type);
        EXPECT_EQ(ada.TextOf("Ribbon"), words);
    }
}

// A server that could not go on says so, and that nobody lost anything: neither a defeat nor a booster is shown.
TEST_F(GameEnd, AServersFailureSaysThatItCostNothing) {
    TestClient& ada = BootRegular();
    // The player is marked as beaten, and the failure flag must outrank that. It also sets this
    // ribbon apart from the "Game over" of a server error without the flag.
    Show(ada, {Line("Default", 0, 0)}, false, GameResultType::ServerError, true);
    EXPECT_EQ(ada.TextOf("Ribbon"), "Ended by the server");
    EXPECT_EQ(ada.TextOf("Rewards"), "Rewards The server failed: this match cost you nothing.");
    EXPECT_FALSE(ada.IsShown("LostBooster"));
}

TEST_F(GameEnd, BonusesPlayInTurnAndOnlyEverCountUp) {
    TestClient& ada = BootOnFire();
    // The bonuses are added one after the other: gold goes from 5 to 5 + 10 = 15 for the friends,
    // then to 15 + 20 = 35 for the fire, while trophies stay at 25 until the fire makes them 35.
    PlayerRewardItemModel friends = Line("Facebook", 0, 10);
    friends.ProgressReward.reset();
    Show(ada, {Line("Default", 25, 5), friends, Line("OnFire", 10, 20)});

    std::vector<int> gold;
    AfterFrame = [&] { gold.push_back(std::stoi(ada.TextOf("Rewards/Coins"))); };
    StepFor(2s);
    EXPECT_EQ(ada.TextOf("CoinFriendsBadge"), "+10");
    EXPECT_FALSE(ada.IsShown("TrophyFriendsBadge") || ada.IsShown("CoinFireBadge"));
    EXPECT_EQ(Amounts(ada), "25 5");
    // StepUntil gives the time it took, here two seconds on top of the two above. The fire bonus
    // is not yet added by then, so the player need not wait for it.
    EXPECT_NEAR(StepUntil([&ada] { return ada.IsShown("ContinueButton"); }).count(), 2, 0.15);

    StepFor(1s);
    EXPECT_EQ(ada.TextOf("TrophyFireBadge"), "+10");
    EXPECT_EQ(Amounts(ada), "25 15");
    StepFor(3s);
    // The callback refers to the local gold and must not outlive it.
    AfterFrame = {};
    EXPECT_EQ(Amounts(ada), "35 35");
    EXPECT_TRUE(ada.IsShown("Coins/Flames"));
    EXPECT_TRUE(std::ranges::is_sorted(gold));
    // A value strictly between 5 and 15 shows that the number counts up and does not leap.
    EXPECT_THAT(gold, Contains(testing::AllOf(testing::Gt(5), testing::Lt(15))));
}

TEST_F(GameEnd, TheGameThatLightsTheFireIsReportedAndHasNoBadge) {
    TestClient& ada = BootOnFire();
    // The fire is now news to the client: it goes to analytics, and its 10 trophies and 5 gold
    // stay out of the amounts, which read 25 5 and not 35 10.
    ada.GetService<IPersistenceService>().SaveData(IsOnFireActiveKey, false);
    Show(ada, {Line("Default", 25, 5), Line("OnFire", 10, 5)});
    StepFor(5s);
    EXPECT_EQ(Amounts(ada), "25 5");
    EXPECT_THAT(ada.Analytics.Lines(), Contains(HasSubstr("OnFireAchieved")).Times(1));
}

TEST_F(GameEnd, WhatMustBeSeenFirstDecidesTheWayOn) {
    // Gives "free" when a new game is offered at once, otherwise the place ContinueButton leads
    // to. The ladder is known by its event, which is watched from before the tap, and other places
    // by the active screen.
    const auto wayOn = [this](TestClient& client) -> std::string {
        Show(client, {Line("Default", -15, 0)}, false);
        AwaitButtons(client);
        if (client.IsShown("NewGameButton")) return "free";
        const auto& ladders = client.Watch(EventNames::OpenLadderScreen);
        client.Tap("ContinueButton");
        EXPECT_EQ(client.Analytics.Lines().back(), "UIClick OkayButton EndGameScreen");
        return ladders.empty() ? client.ActiveScreen() : "Ladder";
    };

    TestClient& pupil = BootClient();
    StepFor(1s);
    EXPECT_EQ(wayOn(pupil), "Home");

    TestClient& ada = BootOnFire();
    auto& store = ada.GetService<IPersistenceService>();
    // studiosAhead is the distance between the account's studio and the highest one stored on the
    // client: 0 gives 1 against 1, and 1 gives 2 against 1, a studio still to be shown.
    const auto wayOnWith = [&](int studiosAhead, bool hasSeenStreak, bool hasSpin) {
        CloseScreen(ada);
        store.SaveData(HighestStudioIdKey, 1);
        store.SaveData(IsOnFireUnlockedKey, hasSeenStreak);
        ada.GetService<IUserDataService>().EditUserInfo([&](UserInfoModel& user) {
            user.CurrentStudio = 1 + studiosAhead;
            for (UserProgressiveEventModel& event : user.ProgressiveEvents.value()) {
                if (event.Type != ProgressiveEventType::Wheels) continue;
                event.Status = hasSpin ? ProgressiveEventStatus::WaitClaim : ProgressiveEventStatus::InProgress;
            }
        });
        return wayOn(ada);
    };
    // These cases fix the ranking: an unseen streak alone leads to the ladder, a spin waiting to
    // be claimed outranks it and leads home, and a new studio outranks the spin.
    EXPECT_EQ(wayOnWith(0, true, false), "free");
    EXPECT_EQ(wayOnWith(0, false, false), "Ladder");
    EXPECT_EQ(wayOnWith(0, false, true), "Home");
    EXPECT_EQ(wayOnWith(1, true, true), "Ladder");
}

TEST(GameEndBadges, GoldShowsItsValueAndTrophiesTheirReward) {
    const auto texts = GameEndRewardBadgeStringModel::GenerateBadgeStrings({
        .EconomyOperatorType = OperatorType::Multiply,
        .ProgressOperatorType = OperatorType::PercentAdd,
        .EconomyValue = EconomyModel{2},
        .ProgressValue = ProgressModel{.Trophy = 20},
        .EconomyReward = EconomyModel{10},
        .ProgressReward = ProgressModel{.Trophy = 5},
    });
    // Gold is written from its value, "x2", and not from the 10 it paid. Trophies are written from
    // the reward, 5, and not from the 20 in ProgressValue, with the percent sign ahead of the
    // number.
    EXPECT_EQ(texts.GoldBadgeString, "x2");
    EXPECT_EQ(texts.TrophyBadgeString, "+%5");
}

} // namespace
} // namespace Game::Screens
