/*
 * Drives the search for a match from the home screen into a game or back home, with one or two
 * clients and a local server. A typical test calls Search, waits with Reach for an object of the
 * search screen and ends with AwaitGame or ExpectHome. Faults come in through a client's link,
 * whose conditions can delay, stall, cut or rewrite its traffic, and the errors that they cause
 * are collected with TakeErrors. Further tests cover the login on Play, the rival's picture, the
 * choice of the next game and the hints.
 */
#include <regex>
#include <set>

#include "client/app/data/hints_container.h"
#include "client/app/localization/localization_events.h"
#include "client/framework/persistence/i_persistence_service.h"
#include "client/match/definition/i_game_definition_service.h"
#include "client/net/user/i_user_data_service.h"
#include "client/screens/meta/matchmaking/single_player_choice.h"
#include "platform/engine/particles/particles.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "tests/journeys/play_loop_fixture.h"
#include "tests/support/world/matches.h"

namespace Game::Screens {
namespace {

using Gameplay::IGameDefinitionService;
using testing::Contains;
using testing::HasSubstr;

class Matchmaking : public PlayLoopFixture {
protected:
    /// From now on the client's hub messages that hold the text are counted, and lost if that is asked for.
    static void Intercept(TestClient& client, std::string part, int& count, bool areLost) {
        // There is one such hook for each link, so a second call for the same client replaces the
        // first. The text to look for is copied into the hook, but the counter is held by
        // reference and has to outlive the traffic. An emptied text is how a message gets lost.
        client.Link.Conditions().AlterTextToServer = [part, &count, areLost](std::string& text) {
            if (text.find(part) == std::string::npos) return;
            ++count;
            if (areLost) text.clear();
        };
    }

    // GoogleTest makes a new fixture for each test, so this starts at zero there. It is not reset
    // between the rounds of a loop inside a test, so an exact count holds just where one client is
    // intercepted once.
    int Intercepted = 0;
};

TEST_F(Matchmaking, PresentsTwoPlayersToEachOtherAndStartsTheirGameOnce) {
    TestClient& ada = BootRegular();
    TestClient& bob = BootRegular();
    EditAccount(bob, [](LocalServer::Account& account) {
        // The name holds a markup tag and letters beyond ASCII, and must come out on the rival's
        // screen unaltered.
        account.Name = "<size=9%>Işıl";
        account.AddTrophies(42);
        // Bob needs the booster in stock before he can search with it below.
        account.Boosters.push_back({.BoosterType = BoosterType::Salvo, .Quantity = 1});
    });
    Intercept(ada, "FindMatch", Intercepted, false);

    Search(ada);
    // The second request comes while the first is under way and must not reach the server; the
    // count of FindMatch messages is expected to stay at 1.
    Search(ada);
    Search(bob, BoosterType::Salvo);
    Reach(ada, "Versus/Clash");
    EXPECT_EQ(ada.TextOf("Opponent/Name"), "<size=9%>Işıl");
    EXPECT_EQ(ada.TextOf("OpponentTrophies"), "42");
    EXPECT_EQ(ada.TextOf("PlayerProfile"), ada.GetService<Network::IUserDataService>().UserInfo().value().Name);

    // StepUntil returns the time that it took, so each check measures from the end of the wait
    // before it: the game screen is active about 1 s after the clash, and the versus view is gone
    // some 2.25 s later, about 3.25 s in all.
    EXPECT_NEAR(StepUntil([&ada] { return ada.ActiveScreen() == ScreenNames::Game; }).count(), 1, 0.1);
    EXPECT_NEAR(StepUntil([&ada] { return !ada.IsShown("Versus"); }).count(), 2.25, 0.1);
    StepUntil([&] { return ada.Match().CanMove() || bob.Match().CanMove(); });

    EXPECT_EQ(Intercepted, 1);
    // The booster that Bob chose has to arrive in Ada's definition of the game, where he is the
    // second player.
    EXPECT_EQ(ada.GetService<IGameDefinitionService>().Players().at(1).SelectedBoosterModel.value().BoosterType,
              BoosterType::Salvo);
    EXPECT_THAT(ada.Analytics.Lines(), Contains(HasSubstr("MatchmakingScreen Home")).Times(1));
}

TEST_F(Matchmaking, EachPlayerLooksToTheRivalAsToItself) {
    using Look = std::pair<std::string, std::string>;
    TestClient& ada = BootRegular();
    TestClient& bob = BootRegular();
    // Gives the two players different flags before they search. With equal flags, a screen that
    // mixed up the sides would still pass.
    bob.Fire(EventNames::ChangeLocalization, Localization::ChangeLocalizationEvent{Country::CountryCode::Turkey});
    const auto spriteOf = [](TestClient& client, const std::string& path) {
        return client.Find(path).Get<Image>().GetSprite().Name();
    };
    const auto looks = [&](TestClient& client, const std::string& side) {
        return Look(spriteOf(client, side + "/Flag"), spriteOf(client, side + "/Picture"));
    };

    Search(ada);
    Search(bob);
    Reach(ada, "Versus/Clash");
    Reach(bob, "Versus/Clash");
    EXPECT_EQ(spriteOf(ada, "Opponent/Flag"), "flags/turkey");
    EXPECT_EQ(spriteOf(bob, "Opponent/Flag"), "flags/united_states");
    // Each player's own view is compared with what the rival sees, in both directions, so neither
    // client can be right by itself alone.
    EXPECT_EQ(spriteOf(ada, "PlayerProfile/Flag"), spriteOf(bob, "Opponent/Flag"));
    EXPECT_EQ(spriteOf(bob, "PlayerProfile/Flag"), spriteOf(ada, "Opponent/Flag"));
    EXPECT_EQ(spriteOf(bob, "Opponent/Avatar/Picture"), "avatars/default");

    AwaitGame(ada);
    AwaitGame(bob);
    EXPECT_EQ(looks(ada, "PlayerAvatar"), Look("flags/united_states", "avatars/default"));
    EXPECT_EQ(looks(bob, "RivalAvatar"), looks(ada, "PlayerAvatar"));
    EXPECT_EQ(looks(ada, "RivalAvatar"), looks(bob, "PlayerAvatar"));

    // Kept from the match screen, because the views after the match are compared with it once that
    // screen is no longer there to read.
    const Look adasLook = looks(ada, "PlayerAvatar");
    Testing::PlayToEnd(*this, {&ada, &bob});
    Reach(bob, "Opponent/Body/Flag");
    EXPECT_EQ(Look(spriteOf(bob, "Opponent/Body/Flag"), spriteOf(bob, "Opponent/Body/Avatar/Picture")), adasLook);
    Reach(ada, "Opponent/Body/Flag");
    EXPECT_EQ(spriteOf(ada, "Player/Body/Flag"), adasLook.first);
    EXPECT_EQ(spriteOf(bob, "Player/Body/Flag"), spriteOf(ada, "Opponent/Body/Flag"));
}

TEST_F(Matchmaking, CancelAsksTheServerOnceAndLeadsHome) {
    TestClient& ada = BootRegular();
    // Holds back the server's answer, so that the second tap falls into the time when the first
    // cancel is still unanswered.
    ada.Link.Conditions().Delay = 300ms;
    Intercept(ada, "CancelMatch", Intercepted, false);
    Search(ada);
    Reach(ada, "CancelButton/Active");
    StepFor(3s);

    // The position is read once and both taps go to that point, so the second is made whatever the
    // first has done to the button.
    const Vector2 cancel = ada.Find("CancelButton").WorldPosition();
    ada.Touch().Tap(cancel);
    ada.Touch().Tap(cancel);
    EXPECT_EQ(ada.TextOf("Status"), "Search cancelled");
    ExpectHome(ada);
    EXPECT_EQ(Intercepted, 1);
}

TEST_F(Matchmaking, ACancelThatCrossesTheSuccessComesTooLate) {
    TestClient& ada = BootRegular();
    TestClient& bob = BootRegular();
    const auto& bobsMatches = bob.Watch(EventNames::SocketMatchMakingSuccess);
    Search(ada);
    StepFor(1s);
    // Set after Ada's search had a second to get through and before Bob's begins. Her news of the
    // match is thus late, while Bob's link has no such delay.
    ada.Link.Conditions().Delay = 800ms;
    Search(bob);
    // Once Bob has the success, the match exists on the server and Ada's message is still on its
    // way. That is the gap into which her cancel must fall.
    StepUntil([&] { return !bobsMatches.empty(); });

    ada.Tap("CancelButton");
    // The screen already says that the search is cancelled, and yet the game has to start, since
    // the server had matched the two before the cancel could arrive.
    ASSERT_EQ(ada.TextOf("Status"), "Search cancelled");
    AwaitGame(ada);
    StepUntil([&] { return ada.Match().CanMove() || bob.Match().CanMove(); });
}

TEST_F(Matchmaking, CanBeLeftWhileTheHubCannotBeReached) {
    // The faults are pointers to members, so one body sets and clears either flag on a new client.
    for (const auto fault : {&Net::NetworkConditions::IsCut, &Net::NetworkConditions::IsStalled}) {
        TestClient& ada = BootRegular();
        ada.Link.Conditions().*fault = true;
        Search(ada);
        Reach(ada, "Status");
        StepUntil([&ada] { return ada.TextOf("Status") == "Server out of reach"; }, 60s);
        // Nothing goes on searching under that.
        const auto searchShown = [&ada] {
            // Two positions and the number of live particles make up one value, so two readings
            // can be compared at once. If they are equal after a second, neither the glass, the
            // reel nor the radar has changed.
            return std::tuple(ada.Find("Glass").Get<RectTransform>().AnchoredPosition(),
                              ada.Find("Reel").Get<RectTransform>().AnchoredPosition(),
                              ada.Find("Radar").Get<UiParticles>().InFlight().size());
        };
        // Gives the movement time to come to rest and the last particles time to fade before the
        // first reading.
        StepFor(2.5s);
        const auto held = searchShown();
        StepFor(1s);
        EXPECT_EQ(searchShown(), held);
        EXPECT_EQ(std::get<2>(held), 0u);
        ada.Tap("CancelButton");

        // Lifted after the tap, so the cancel itself is made while the hub is still out of reach.
        ada.Link.Conditions().*fault = false;
        ExpectHome(ada);
        ada.TakeErrors();
    }
}

TEST_F(Matchmaking, CanBeLeftWhenTheServerLeavesACallUnanswered) {
    // The first round loses the search request, the second lets it through and loses the cancel.
    for (const std::string call : {"FindMatch", "CancelMatch"}) {
        SCOPED_TRACE(call);
        TestClient& ada = BootRegular();
        Intercept(ada, call, Intercepted, true);
        // Nor does a match get through.
        ada.Link.Conditions().AlterTextToClient = [](std::string& text) {
            if (text.find("[301,") != std::string::npos) text.clear();
        };
        Search(ada);
        StepFor(1s);
        // In the first round the unanswered search alone keeps the button passive. In the second
        // the search was answered, so it takes a tap whose cancel gets lost to bring the button
        // into the same state.
        if (call == "CancelMatch") ada.Tap("CancelButton");
        EXPECT_TRUE(ada.IsShown("CancelButton/Passive"));

        // The client has to stop waiting for the answer by itself: within 6 s the button is active
        // again, and the next tap must lead home although no answer ever came.
        Reach(ada, "CancelButton/Active", 6s);
        ada.Tap("CancelButton");
        ExpectHome(ada);
        ada.Quit();
    }
}

TEST_F(Matchmaking, ARefusalLeadsHomeWithItsMessage) {
    TestClient& ada = BootRegular();
    for (const auto& [result, message] :
         {std::pair{3, "Could not join a match. Try again."}, std::pair{4, "Something went wrong."}}) {
        Search(ada);
        StepFor(1s);
        // The refusal is put straight into the client's link, so the server need not be brought
        // into a state in which it would refuse.
        ada.Link.InjectGameMessage(static_cast<int>(GameMessageTag::MatchError),
                                   fmt::format(R"({{"MatchMakingResultType":{}}})", result));
        StepUntil([&ada, words = message] { return ada.Shows(words); }, 1s);
        ExpectHome(ada);
    }
    // Two refusals, but exactly one logged error: the other result is shown to the player without
    // being logged.
    EXPECT_THAT(ada.TakeErrors(), testing::ElementsAre(HasSubstr("MatchMakingResultType is Error")));
}

// A server that sends what cannot be played: the client would build a board without end, or none, or a game in which
// its player has no part, or a tutorial that no server can host.
TEST_F(Matchmaking, AMatchThatCannotBePlayedIsRefusedAndLeadsHome) {
    // Each row names the field to alter, its new value and the words that the error must hold. The
    // pattern captures the field's name so that it can be written back, and a value that is text
    // brings its own quotes. The second row alters width and height together, the third the height
    // alone.
    for (const auto& [pattern, value, fault] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {R"re("(GameMode)":-?\d+)re", "77", "GameMode is 77"},
             {R"re("(BoardWidth|BoardHeight)":-?\d+)re", "1000", "BoardWidth is 1000"},
             {R"re("(BoardHeight)":-?\d+)re", "9", "BoardHeight is 9"},
             {R"re("(RoundTime)":-?\d+)re", "0", "RoundTime is 0"},
             {R"re("(GameMode)":-?\d+)re", "-1", "GameMode is Tutorial"},
             {R"re("(UserId|StarterUserId)":"{me}")re", R"("22222222-2222-2222-2222-222222222222")", "Players lack"},
         }) {
        SCOPED_TRACE(fault);
        TestClient& ada = BootRegular();
        const std::string me = ada.GetService<Network::IUserDataService>().UserId().value().ToString();
        // The pattern is used as a format string, so {me} becomes the player's id and rows without
        // it pass unchanged. Any other brace, as in \d{{2}}, would have to be doubled in the
        // table.
        const std::regex field(fmt::format(fmt::runtime(pattern), fmt::arg("me", me)));
        int altered = 0;
        ada.Link.Conditions().AlterTextToClient = [&altered, &field, &value](std::string& text) {
            if (text.find("[301,") == std::string::npos) return;
            // Writes the captured name back with the new value: "GameMode":2 becomes
            // "GameMode":77. Every match of the pattern in the message is replaced, which the rows
            // that name two fields rely on.
            text = std::regex_replace(text, field, fmt::format(R"("$1":{})", value));
            ++altered;
        };
        Search(ada);
        StepUntil([&ada] { return ada.Shows("Something went wrong."); }, 10s);
        ExpectHome(ada);

        // One match message was altered, so the client did not ask for or receive another after
        // refusing the first.
        EXPECT_EQ(altered, 1);
        EXPECT_THAT(ada.TakeErrors(), testing::ElementsAre(HasSubstr(fault)));
        ada.Quit();
    }
}

// A game started while its server is down, silent, or answering the login with an error comes home without a user.
// Its Play logs in first: while the server cannot be reached the search screen says so, and the first Play after the
// server is up plays a match.
TEST_F(Matchmaking, AGameThatCouldNotLogInAtItsStartLogsInOnPlay) {
    const auto onLogin = [](Net::HttpResult failed) {
        // The returned hook keeps its own copy of the result and puts it in place of the answer to
        // login requests alone; other requests go through as usual.
        return [failed](const Net::HttpRequest& request, Net::HttpResult& result) {
            if (request.Url.find("loginOrRegister") != std::string::npos) result = failed;
        };
    };
    // A server that is down is away, with nothing listening at its addresses; the others answer as the conditions say.
    const std::vector<std::pair<std::string, Net::NetworkConditions>> faults{
        {"down", {}},
        {"silent", {.IsStalled = true}},
        {"500", {.AlterResult = onLogin({.Response = {.Status = 500, .Body = "oops"}})}},
        {"too large", {.AlterResult = onLogin({.Failure = Net::HttpFailure::TooLarge})}},
        {"empty token",
         {.AlterResult = onLogin({.Response = {.Body = R"({"data":{"result":1,"token":"","userInfo":{}}})"}})}},
        {"refused", {.AlterResult = onLogin({.Response = {.Body = R"({"messages":[{"text":"Later.","type":2}]})"}})}},
    };
    for (const auto& [fault, conditions] : faults) {
        SCOPED_TRACE(fault);
        TestClient& ada = AddClient();
        ada.Link.TakeServerAway(fault == "down");
        // Replaces all conditions of the link, before Start, so that the very first login already
        // meets the fault.
        ada.Link.Conditions() = conditions;
        ada.Start();
        StepUntil([&ada] { return ada.HasBooted(); }, 90s);
        Reach(ada, "PlayButton");
        StepFor(15s);

        // Play is first tried with the fault still in force, to see that it reports the server
        // instead of searching on.
        ada.Tap("PlayButton");
        Reach(ada, "Status");
        StepUntil([&ada] { return ada.TextOf("Status") == "Server out of reach"; }, 15s);
        ada.Tap("CancelButton");
        Reach(ada, "PlayButton");

        // Undoes both kinds of fault without asking which of them this round had.
        ada.Link.TakeServerAway(false);
        ada.Link.Conditions() = {};
        ada.Tap("PlayButton");
        StepUntil([&ada] { return ada.ActiveScreen() == ScreenNames::Game; }, 10s);
        // There was no user after the failed start, so an id at this point comes from the login
        // that Play made.
        EXPECT_TRUE(ada.GetService<Network::IUserDataService>().UserId());
        ada.TakeErrors();
        ada.Quit();
    }
}

// A server that refuses every token that it issues makes the session give up after a few logins. Play then says that
// the server is out of reach, after one more login each time, and plays once the tokens work.
TEST_F(Matchmaking, PlaySaysTheServerIsOutOfReachOnceTheLoginsHaveGivenUp) {
    TestClient& ada = AddClient();
    int logins = 0;
    // The server's answer is left as it is but for the token, so "token":"abc" reaches the client
    // as "token":"never-known". The login itself seems to succeed, and the refusal follows when
    // the token is used.
    ada.Link.Conditions().AlterResult = [&logins](const Net::HttpRequest& request, Net::HttpResult& result) {
        if (request.Url.find("loginOrRegister") == std::string::npos) return;
        ++logins;
        result.Response.Body =
            std::regex_replace(result.Response.Body, std::regex(R"("token":"[^"]*")"), R"("token":"never-known")");
    };
    Boot(ada);
    // Time enough for the session to run through its logins and give up; the error checked next
    // confirms that it has.
    StepFor(60s);
    EXPECT_THAT(ada.TakeErrors(), Contains(HasSubstr("no more logins")));
    Reach(ada, "PlayButton");

    for (int play = 1; play <= 2; ++play) {
        const int before = logins;
        ada.Tap("PlayButton");
        Reach(ada, "Status");
        StepUntil([&ada] { return ada.TextOf("Status") == "Server out of reach"; }, 15s);
        // Play is worth exactly one further login, even after the session has given up.
        EXPECT_EQ(logins, before + 1);
        ada.Tap("CancelButton");
        Reach(ada, "PlayButton");
        StepFor(60s);
        // The count is unchanged a minute later, so the failed Play did not set off new logins in
        // the background.
        EXPECT_EQ(logins, before + 1);
        ada.TakeErrors();
    }

    // From here the tokens arrive as issued, and the next Play must get into a game without a
    // restart.
    ada.Link.Conditions().AlterResult = {};
    ada.Tap("PlayButton");
    StepUntil([&ada] { return ada.ActiveScreen() == ScreenNames::Game; }, 10s);
}

TEST_F(Matchmaking, ALongAbsenceEndsTheSequenceAtHome) {
    TestClient& ada = BootRegular();
    Search(ada);
    Reach(ada, "Versus/Clash");
    ada.Backend().Send(BackgroundEvent{true});
    // Lets the client take in that it is in the background before the time jumps.
    Step();
    // Moves the clock without running the client in between, so the whole 16 s of absence are
    // noticed at once on the return.
    Clock.Advance(16s);
    ada.Backend().Send(BackgroundEvent{false});
    ExpectHome(ada);
    ada.TakeErrors();
}

TEST_F(Matchmaking, FetchesTheRivalsPictureWithCareAndNeverWaitsLongForIt) {
    const std::string owl = fmt::format("{}/pictures/owl.png", Testing::MemoryLink::HubUrl);
    // A case names just what differs from the defaults. An empty Reply leaves the server's own
    // answer in place, and Errors is the exact number that Ada may log.
    const struct {
        std::string Address;
        std::string Reply;
        bool IsSilent = false;
        bool IsShown = false;
        int Errors = 0;
    } cases[] = {
        {.Address = owl, .IsShown = true},
        {.Address = "file:///etc/passwd"},
        {.Address = owl, .Reply = "no picture", .Errors = 1},
        {.Address = owl, .IsSilent = true, .Errors = 1},
    };

    for (const auto& picture : cases) {
        SCOPED_TRACE(&picture - cases);
        TestClient& ada = BootRegular();
        TestClient& bob = BootRegular();
        EditAccount(bob, [&picture](LocalServer::Account& account) { account.Picture = picture.Address; });
        ada.Link.Conditions().AlterResult = [&picture](const Net::HttpRequest& request, Net::HttpResult& result) {
            // Other requests of the client pass untouched; what follows concerns the picture's
            // address alone.
            if (request.Url != picture.Address) return;
            // The address comes from the rival's account, so the player's own credentials must not
            // be sent along with the request.
            EXPECT_FALSE(request.Headers.Find("Authorization"));
            if (!picture.Reply.empty()) result.Response.Body = picture.Reply;
        };

        Search(ada);
        Search(bob);
        StepUntil([&ada] { return ada.Shows("Rival found!"); });
        // Stalled no sooner than this, because the message about the rival has to get through
        // first. What then remains silent is the fetch of the picture.
        ada.Link.Conditions().IsStalled = picture.IsSilent;
        // The limit holds for all cases, so a picture that never comes may not keep the players
        // from the clash for longer.
        Reach(ada, "Versus/Clash", 5s);

        // Both sides are booleans: a sprite other than the default one is expected exactly when
        // the case says that the picture is shown.
        EXPECT_EQ(ada.GetService<IGameDefinitionService>().OpponentSprite().Name() != "avatars/default",
                  picture.IsShown);
        EXPECT_THAT(ada.TakeErrors(), testing::SizeIs(picture.Errors));
        ada.Quit();
        bob.Quit();
    }
}

TEST_F(Matchmaking, TheFirstGameIsAgainstTheInstructorAndCanBeCancelled) {
    using namespace Tutorial;
    TestClient& ada = BootClient();
    auto& tutorial = ada.GetService<IGameTutorialService>();
    tutorial.CompleteStep(Steps::PressPlay);

    ada.Fire(EventNames::OpenMatchmakingScreen);
    StepFor(3500ms);
    ada.Tap("CancelButton");
    ExpectHome(ada);
    // A cancelled search must not count as the first game found, or the second opening below would
    // no longer lead to the same game.
    EXPECT_FALSE(tutorial.IsStepComplete(Steps::FindFirstGame));

    ada.Fire(EventNames::OpenMatchmakingScreen);
    Reach(ada, "Versus/Clash");
    EXPECT_EQ(ada.TextOf("PlayerProfile"), "You");
    EXPECT_EQ(ada.TextOf("Opponent/Name"), "Coach");
    // The instructor's trophies may vary from game to game, so a range from 100 to 129 is checked,
    // both ends included.
    EXPECT_THAT(std::stoi(ada.TextOf("OpponentTrophies")), testing::AllOf(testing::Ge(100), testing::Le(129)));

    AwaitGame(ada);
    EXPECT_TRUE(tutorial.IsStepComplete(Steps::FindFirstGame));
    EXPECT_EQ(ada.GetService<IGameDefinitionService>().StarterUserId(), Guid());
}

TEST_F(Matchmaking, TheTutorialsProgressChoosesTheGame) {
    using namespace Tutorial;
    TestClient& ada = BootClient();
    auto& tutorial = ada.GetService<IGameTutorialService>();
    const auto complete = [&tutorial](int stage, std::initializer_list<int> steps) {
        for (const int step : steps) tutorial.CompleteStep(stage, step);
    };
    // Asks which kind of game comes next and, unless it is online, sets that game up, because the
    // code read afterwards belongs to the definition that the set-up makes.
    const auto nextGame = [&ada]() -> std::string {
        if (!IsNextGameSinglePlayer(ada.Events())) return "online";
        SetUpSinglePlayerGame(ada.Events());
        return ada.GetService<IGameDefinitionService>().GameCode();
    };

    complete(Stages::FirstGame, {1});
    EXPECT_EQ(nextGame(), "tutorial1001");
    // Progress adds up over the test: each check builds on the steps completed before it, and
    // these calls finish one stage and part of the next.
    complete(Stages::FirstGame, {3, 4, 6});
    complete(Stages::Boosters, {1, 2, 10, 11, 3});
    EXPECT_EQ(nextGame(), "tutorial1002");
    complete(Stages::Boosters, {4, 5, 6, 7, 8, 9});
    EXPECT_EQ(nextGame(), "tutorial1003");
    complete(Stages::Tools, {7, 8});
    EXPECT_EQ(nextGame(), "tutorial1004");
    tutorial.CompleteTutorial();
    EXPECT_EQ(nextGame(), "online");
    // The stored mode turns the same player, whose next game was online a moment ago, back to
    // single player; the tutorial stays complete.
    ada.GetService<IPersistenceService>().SaveData(SinglePlayerModeKey, 1);
    EXPECT_EQ(nextGame(), "Single");
    EXPECT_EQ(ada.GetService<IGameDefinitionService>().GameDefinition().GameMode, GameMode::SpecialGifts);
}

// The player restarts in a match, which the login forfeits: the first home already shows the booster that it cost.
TEST_F(Matchmaking, AGameStartedAgainInAMatchShowsWhatLeavingItCost) {
    TestClient& ada = BootRegular();
    Testing::StartOnlineMatch(*this, {&ada}, {.Booster = BoosterType::Thunder});
    // Sets the stock on the server while the match is running, so the one booster left there is
    // what leaving the match can cost.
    EditAccount(ada, [](LocalServer::Account& account) { account.StockOf(BoosterType::Thunder).Quantity = 1; });
    const auto thunders = [&ada] {
        for (const Network::SelectionBoosterModel& booster :
             ada.GetService<Network::IUserDataService>().GetSelectionBoosters())
            if (booster.BoosterType == BoosterType::Thunder) return booster.Quantity;
        // Tells a booster that is missing from the list from one whose stock is 0, which is what
        // the test expects.
        return -1;
    };
    // Booting the same client again in the middle of the match is the restart.
    Boot(ada);
    Reach(ada, "PlayButton");
    EXPECT_EQ(thunders(), 0);

    // A further search is refused here, and neither the refusal nor the way back home may change
    // the stock a second time.
    Search(ada);
    StepFor(3s);
    EXPECT_THAT(ada.TakeErrors(), testing::ElementsAre(HasSubstr("MatchMakingResultType is Error")));
    EXPECT_EQ(ada.ActiveScreen(), ScreenNames::Home);
    EXPECT_EQ(thunders(), 0);
}

TEST_F(Matchmaking, ShowsEachHintOnceAndThenAny) {
    TestClient& ada = BootRegular();
    const auto hintCount = std::ssize(Containers::HintsContainer::Instance(ada.GetEngine()).Hints);
    std::set<std::string> hints;
    // Makes one visit more than there are hints. With 3 hints, visits 0, 1 and 2 must each bring a
    // new one and visit 3 must repeat one.
    for (int visit = 0; visit <= hintCount; ++visit) {
        Search(ada);
        StepFor(500ms);
        // insert reports through second whether the text was new to the set.
        EXPECT_EQ(hints.insert(ada.TextOf("Words")).second, visit < hintCount);
        ada.Tap("CancelButton");
        StepFor(1s);
    }
    // The stored count stops at the number of hints, although there was one more visit.
    EXPECT_EQ(ada.GetService<IPersistenceService>().GetInt("ShowedHintCount"), hintCount);
}

} // namespace
} // namespace Game::Screens
