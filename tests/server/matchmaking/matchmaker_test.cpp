/*
 * Drives searches for a match through guests joined to a test hub and checks the answers that they
 * hear. A test sends searches with Find, lets time pass with Run or RunUntil, then reads the
 * latest message of a tag through MatchOf, RivalOf or ResultOf, so that message must have come
 * first. Between two people the server draws seed, starter and mode by default, while
 * ChosenGamesTest lets the earlier search set them. Order matters throughout: short runs between
 * two searches fix which one the server sees first.
 */
#include <set>

#include "tests/support/hub/hub_fixture.h"

namespace {

using namespace std::chrono_literals;
using namespace testing;
using namespace ZQ::Tessaro::Shared;

class MatchmakerTest : public Testing::HubFixture {
protected:
    // False leaves a game between two people to the server's draw. A search that names a seed
    // still decides its game against a bot, as ASearchChoosesTheGameAgainstABot shows.
    explicit MatchmakerTest(bool searchesChooseGames = false) : HubFixture(searchesChooseGames) {}

    static MatchMakingResponseDto MatchOf(const Guest& guest) {
        return guest.Last<MatchMakingResponseDto>(Tag::MatchSuccess);
    }

    // Picks the other one of two seats without relying on their order. With players {Ada, Ben},
    // Ada finds herself at 0 and gets index 1, while Ben does not find himself at 0 and gets index
    // 0. A guest who sits in neither seat would get the first player.
    static PlayerModel RivalOf(const Guest& guest) {
        const auto players = MatchOf(guest).Players.value();
        return players.at(players.at(0).UserId == guest.Player.Id ? 1 : 0);
    }

    // The tag is a parameter because waiting, matched, cancelled and failed searches are all
    // answered with the same DTO.
    static MatchMakingResultType ResultOf(const Guest& guest, Tag tag) {
        return guest.Last<MatchMakingResponseDto>(tag).MatchMakingResultType;
    }

    // Adds to what the account already holds and writes it straight to the store, so call it
    // before the search that should see the new standing.
    void GiveTrophies(const Guest& guest, int trophies) {
        LocalServer::Account account = Server.Accounts.Load(guest.Player.Id);
        account.AddTrophies(trophies);
        Server.Accounts.Save(account);
    }

    // Ada joins before Ben, in order of declaration. Tests join more guests while they hold these
    // references, so Join must leave earlier guests where they are.
    Guest& Ada = Join("ada");
    Guest& Ben = Join("ben");
};

/// A server started for testing.
class ChosenGamesTest : public MatchmakerTest {
protected:
    ChosenGamesTest() : MatchmakerTest(true) {}
};

TEST_F(ChosenGamesTest, TwoPlayersGetOneGameOnTheFirstOnesTerms) {
    Ada.Player.Find({.Booster = BoosterType::Thunder, .CustomSeed = 77, .GameMode = GameMode::Bullseye});
    // Lets Ada's search arrive first. Without this pause, whose terms rule the game would not be
    // settled.
    Run(20ms);
    EXPECT_EQ(ResultOf(Ada, Tag::MatchWaiting), MatchMakingResultType::Waiting);
    // Ben asks for another seed and mode on purpose: the game must come out with Ada's 77 and
    // Bullseye, not with 5 and SpecialGifts.
    Ben.Player.Find({.Booster = BoosterType::Thunder, .CustomSeed = 5, .GameMode = GameMode::SpecialGifts});
    RunUntil(Ben, Tag::MatchSuccess);

    const MatchMakingResponseDto match = MatchOf(Ada);
    EXPECT_EQ(Platform::ToJson(match), Platform::ToJson(MatchOf(Ben)));
    EXPECT_NE(match.RoomId, Platform::Guid{});
    EXPECT_EQ(match.StarterUserId, Ada.Player.Id);
    // FieldsAre goes by the order and number of the fields, so a field added to the game
    // definition breaks this line and its twin in the bot test.
    EXPECT_THAT(match.GameDefinition.value(), FieldsAre(77, 3, 2, 30, 7, 7, GameMode::Bullseye, std::nullopt));
    EXPECT_EQ(RivalOf(Ada).Name, Ben.Account.User().Name);
    EXPECT_EQ(RivalOf(Ben).UserId, Ada.Player.Id);
}

TEST_F(MatchmakerTest, EachPlayerHasTheCountryThatItSaysAndOneWhoSaysNoneHasNone) {
    using Country::CountryCode;
    // Returns the countries in the order of the arguments: Ben's rival is Ada, and Ada's rival is
    // Ben.
    const auto countriesOf = [this](std::optional<CountryCode> ada, std::optional<CountryCode> ben) {
        Ada.Player.Find({.Booster = BoosterType::Thunder, .CountryCode = ada});
        Ben.Player.Find({.Booster = BoosterType::Thunder, .CountryCode = ben});
        RunUntil(Ben, Tag::MatchSuccess);
        return std::pair(RivalOf(Ben).CountryCode, RivalOf(Ada).CountryCode);
    };
    EXPECT_EQ(countriesOf(CountryCode::UnitedStates, CountryCode::Turkey),
              std::pair(CountryCode::UnitedStates, CountryCode::Turkey));
    // The neutral flag stands for a country that a player did not say, or that does not exist.
    EXPECT_EQ(countriesOf(std::nullopt, static_cast<CountryCode>(999)),
              std::pair(CountryCode::Antarctica, CountryCode::Antarctica));

    Ada.Player.Find({.Booster = BoosterType::Thunder, .CountryCode = CountryCode::UnitedStates});
    // Six seconds are enough for a lone searcher to be given a bot. Its country is Turkey although
    // Ada said UnitedStates.
    Run(6s);
    EXPECT_TRUE(RivalOf(Ada).BotPlayer);
    EXPECT_EQ(RivalOf(Ada).CountryCode, CountryCode::Turkey);
}

TEST_F(MatchmakerTest, BetweenTwoPeopleTheServerDrawsSeedStarterAndAModeThatBothHaveUnlocked) {
    // Modes is the exact set that the draws must produce. The player with fewer trophies sets the
    // limit: 300 against 200 gives two modes, 300 against 300 gives three.
    struct Case {
        int FirstTrophies;
        int SecondTrophies;
        std::set<GameMode> Modes;
    };
    const Case cases[] = {
        {0, 300, {GameMode::Classic}},
        {300, 200, {GameMode::Classic, GameMode::Bullseye}},
        {300, 300, {GameMode::Classic, GameMode::Bullseye, GameMode::SpecialGifts}},
    };
    // Both players ask for the same seed and the third mode, so a server that followed either
    // search would be caught by the seed check and by the first two cases.
    const MatchMakingRequestDto choice{
        .Booster = BoosterType::Thunder, .CustomSeed = 424242, .GameMode = GameMode::SpecialGifts};
    for (const Case& test : cases) {
        std::set<GameMode> modes;
        int firstStarts = 0;
        // Twelve draws have to show each allowed mode and let both players start at least once.
        // Fewer games would make a miss by mere chance more likely.
        constexpr int Games = 12;
        for (int game = 0; game < Games; ++game) {
            Guest& first = Join(fmt::format("first {} {}", test.FirstTrophies, game));
            Guest& second = Join(fmt::format("second {} {}", test.SecondTrophies, game));
            GiveTrophies(first, test.FirstTrophies);
            GiveTrophies(second, test.SecondTrophies);
            first.Player.Find(choice);
            Run(20ms);
            second.Player.Find(choice);
            RunUntil(second, Tag::MatchSuccess);

            const MatchMakingResponseDto match = MatchOf(first);
            EXPECT_EQ(RivalOf(first).UserId, second.Player.Id);
            EXPECT_NE(match.GameDefinition.value().RandomSeed, choice.CustomSeed);
            modes.insert(match.GameDefinition.value().GameMode);
            firstStarts += match.StarterUserId == first.Player.Id;
        }
        EXPECT_EQ(modes, test.Modes) << test.FirstTrophies << " " << test.SecondTrophies;
        // 0 or 12 would mean that the order of the searches decides who starts.
        EXPECT_THAT(firstStarts, AllOf(Gt(0), Lt(Games)));
    }
}

TEST_F(MatchmakerTest, ASearchChoosesTheGameAgainstABot) {
    Ada.Player.Find({.Booster = BoosterType::Thunder, .CustomSeed = 77, .GameMode = GameMode::Bullseye});
    RunUntil(Ada, Tag::MatchSuccess);

    const MatchMakingResponseDto match = MatchOf(Ada);
    EXPECT_TRUE(RivalOf(Ada).BotPlayer);
    EXPECT_EQ(match.StarterUserId, Ada.Player.Id);
    EXPECT_THAT(match.GameDefinition.value(), FieldsAre(77, 3, 2, 30, 7, 7, GameMode::Bullseye, std::nullopt));
}

// The request names SpecialGifts but no seed, and new accounts get Classic whether the rival is a
// bot or a person. Naming a seed is what makes a bot game follow the search.
TEST_F(MatchmakerTest, WithoutASeedTheModeIsTheStudiosAgainstABotAsAgainstAPerson) {
    // The game's client of a player in the first studio asks for the third mode.
    const MatchMakingRequestDto search{.Booster = BoosterType::Thunder, .GameMode = GameMode::SpecialGifts};
    for (int game = 0; game < 4; ++game) {
        Guest& alone = Join(fmt::format("alone {}", game));
        // Set before the search, so that the guest does not begin to play once the match comes.
        alone.Player.IsPlaying = false;
        alone.Player.Find(search);
        RunUntil(alone, Tag::MatchSuccess);
        EXPECT_TRUE(RivalOf(alone).BotPlayer);
        EXPECT_EQ(MatchOf(alone).GameDefinition.value().GameMode, GameMode::Classic);

        Guest& first = Join(fmt::format("first {}", game));
        Guest& second = Join(fmt::format("second {}", game));
        for (Guest* guest : {&first, &second}) {
            guest->Player.IsPlaying = false;
            guest->Player.Find(search);
        }
        RunUntil(second, Tag::MatchSuccess);
        EXPECT_EQ(RivalOf(first).UserId, second.Player.Id);
        EXPECT_EQ(MatchOf(first).GameDefinition.value().GameMode, GameMode::Classic);
    }
}

TEST_F(MatchmakerTest, ANumberThatIsNoModeDrawsOneUpToTheStudio) {
    std::set<GameMode> modes;
    std::set<int> seeds;
    // The first seven rounds repeat one number because the mode is drawn: the nine games together
    // must bring up both modes.
    for (const int number : {3, 3, 3, 3, 3, 3, 3, -1, 99}) {
        // The size of seeds serves as the counter for fresh names. It grows by one a game as long
        // as no seed repeats, which the last check in the loop demands.
        Guest& guest = Join(fmt::format("guest {}", seeds.size()));
        GiveTrophies(guest, 200);
        // Stops the test at once if 200 trophies no longer mean studio 1, since the two modes
        // expected at the end rest on that.
        ASSERT_EQ(guest.Account.User().CurrentStudio, 1);
        guest.Player.IsPlaying = false;
        guest.Player.Find({.Booster = BoosterType::Thunder, .GameMode = static_cast<GameMode>(number)});
        RunUntil(guest, Tag::MatchSuccess);
        modes.insert(MatchOf(guest).GameDefinition.value().GameMode);
        EXPECT_TRUE(seeds.insert(MatchOf(guest).GameDefinition.value().RandomSeed).second);
    }
    EXPECT_THAT(modes, ElementsAre(GameMode::Classic, GameMode::Bullseye));
}

TEST_F(MatchmakerTest, APlayerLeftAloneGetsABotOfTheSameStanding) {
    GiveTrophies(Ada, 100);
    Ada.Player.Find();
    // Asking twice is answered twice with waiting and must still lead to a match.
    Ada.Player.Find();
    // The two runs bracket the bot's arrival: not yet after 4 seconds, but there after 6.
    Run(4s);
    EXPECT_THAT(Ada.Tags(), ElementsAre(Tag::MatchWaiting, Tag::MatchWaiting));
    Run(2s);

    const PlayerModel bot = RivalOf(Ada);
    EXPECT_TRUE(bot.BotPlayer);
    EXPECT_NE(bot.UserId, Platform::Guid{});
    EXPECT_NE(bot.Name.value(), "");
    // With 100 trophies for Ada, a bot may have from 70 to 130.
    EXPECT_NEAR(bot.Progress.value().Trophy, 100, 30);
    EXPECT_GT(bot.SelectedBoosterModel.value().ActivatingChargeAmount, 0);
    EXPECT_THAT(bot.SelectedTools.value(), SizeIs(2));
}

TEST_F(MatchmakerTest, EveryPictureOfABotIsServedWhereItsRivalConnects) {
    std::set<std::string> pictures;
    PlayerModel rival;
    rival.Progress.emplace();
    // A hundred draws must show each picture of the catalog at least once, as the set is compared
    // with the whole list by size. A much longer list would need more draws.
    for (int draw = 0; draw < 100; ++draw) {
        const PlayerModel bot = Server.Catalog.Bots.Draw(rival, "", Server.Catalog, Server.Chance);
        if (bot.Picture) pictures.insert(*bot.Picture);
        EXPECT_EQ(bot.SelectedBoosterModel.value().BoosterType, BoosterType::Thunder);
    }
    EXPECT_THAT(pictures, SizeIs(Server.Catalog.Bots.Pictures.size()));
    for (const std::string& path : pictures) EXPECT_EQ(Server.HubEndpoint().Answer({.Path = path}).Status, 200) << path;
}

TEST_F(MatchmakerTest, ARefusedOrCancelledSearchFindsNobody) {
    Ada.Player.Find();
    Ada.Player.Hub.Invoke("CancelMatch");
    Ben.Player.Find();
    // A refused search also ends the one that was waiting: Ben's valid first search brings no
    // match after these two.
    Ben.Player.Find({.Booster = BoosterType::Salvo});
    Ben.Player.Find({.Booster = static_cast<BoosterType>(99)});
    // Longer than the six seconds within which a waiting player gets a bot, so silence here means
    // that no search is left.
    Run(10s);

    EXPECT_THAT(Ada.Tags(), ElementsAre(Tag::MatchWaiting, Tag::MatchCanceled));
    EXPECT_EQ(ResultOf(Ada, Tag::MatchCanceled), MatchMakingResultType::Canceled);
    EXPECT_THAT(Ben.Tags(), ElementsAre(Tag::MatchWaiting, Tag::MatchError, Tag::MatchError));
    EXPECT_EQ(ResultOf(Ben, Tag::MatchError), MatchMakingResultType::Error);
}

TEST_F(MatchmakerTest, ACancelAfterTheMatchSendsHomeOnlyWhoMayHaveMissedIt) {
    Ada.Player.IsPlaying = false;
    Pair(Ada, Ben);
    // Ada is connected and has heard of the match, so her late cancel is answered with the match
    // itself.
    Ada.Player.Hub.Invoke("CancelMatch");
    Run(1s);
    EXPECT_EQ(Ada.Tags().back(), Tag::Match);
    EXPECT_EQ(ResultOf(Ada, Tag::Match), MatchMakingResultType::Matched);

    // Once her connection has broken, the same cancel is answered with MatchCanceled instead,
    // which sends her home.
    Ada.Network.DropSockets();
    Run(1s);
    Ada.Player.Hub.Invoke("CancelMatch");
    Run(1s);
    EXPECT_EQ(Ada.Tags().back(), Tag::MatchCanceled);
}

TEST_F(MatchmakerTest, ASearchRestsWhileItsPlayerIsAway) {
    Ada.Player.Find();
    Run(20ms);
    // Ada's search is already with the server when she is cut off. Ben must get a bot rather than
    // a rival who is not there.
    Ada.Network.Conditions.IsCut = true;
    Ben.Player.Find();
    RunUntil(Ben, Tag::MatchSuccess);
    EXPECT_TRUE(RivalOf(Ben).BotPlayer);

    // Ada does not call Find again: the search that rested goes on when she is back.
    Ada.Network.Conditions.IsCut = false;
    RunUntil(Ada, Tag::MatchSuccess);
}

TEST_F(MatchmakerTest, AClientThatChangesItsConnectionAndAsksAgainForfeitsNothing) {
    Ben.Player.Find();
    Run(2s);
    Ada.Player.Find();
    // The same name means the same player on a second connection. Ben was already waiting, so the
    // first search may have made the match by the time the second arrives, and that one must not
    // count as leaving it.
    Guest& again = Join("ada");
    again.Player.Find();
    RunUntil(again, Tag::GameStart);

    EXPECT_EQ(Ben.Count(Tag::GameEnd), 0);
    EXPECT_EQ(RivalOf(again).UserId, Ben.Player.Id);
}

} // namespace
