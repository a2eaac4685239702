/*
 * Checks what the game definition service holds after each way to set up a game: online, against
 * the bot and as a tutorial. Local games take their first player from the signed-in user, so the
 * tests sign in first and then read back players, room, starter and times. Setting up a new game
 * replaces what the one before left, except for the delays.
 */
#include "client/app/data/piece_variables_container.h"
#include "client/match/definition/i_game_definition_service.h"
#include "client/net/user/i_user_data_service.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"
#include "tests/support/client/client_fixture.h"

namespace Game::Gameplay {
namespace {

using testing::MatchesRegex;

const Guid Me = Guid::Parse("11111111-1111-1111-1111-111111111111");

class GameDefinition : public Testing::ClientFixture {
protected:
    // Passing std::nullopt signs in a user who has an id but no name.
    void SignIn(std::optional<std::string> name = "Alex") {
        UserInfoModel user;
        user.UserId = Me;
        user.Name = std::move(name);
        user.CountryCode = Country::CountryCode::UnitedStates;
        GetService<Network::IUserDataService>().SetUserInfo(std::move(user));
    }

    IGameDefinitionService& Game() { return GetService<IGameDefinitionService>(); }
    // Throws for a missing player or a missing name, so a test fails here instead of comparing
    // with an empty text.
    std::string NameOf(int player) { return Game().Players().at(player).Name.value(); }
};

TEST_F(GameDefinition, AGameAgainstTheBotKeepsNothingOfTheOnlineGameButTheDelays) {
    SignIn();
    const Guid room = Guid::NewGuid();
    // Any sprite would do, as long as it is a real one: the test needs a picture that can be seen
    // to disappear later.
    const Sprite picture = Containers::PieceVariablesContainer::Instance(GetEngine()).SimplePieceSprites.at(0);
    Game().SetDelayDefinitions(DelayDefinitions{.MatchDelay = 2});
    Game().SetMultiplayerGameData({}, {}, room, Guid(), picture);
    EXPECT_EQ(Game().GameCode(), room.ToString());
    EXPECT_EQ(Game().OpponentSprite(), picture);
    EXPECT_FALSE(Game().IsSinglePlayerGame());

    Game().SetNewSinglePlayerGameData(GameMode::SpecialGifts);
    EXPECT_TRUE(Game().IsSinglePlayerGame());
    EXPECT_EQ(Game().GameCode(), "Single");
    // The bot game gets a room id of its own and does not keep the online one, although its code
    // is the fixed text Single.
    EXPECT_NE(Game().RoomId(), room);
    EXPECT_FALSE(Game().OpponentSprite());
    // The delays were set before both games and are the one thing that carries over.
    EXPECT_EQ(Game().DelayDefinitions().value().MatchDelay, 2);
    EXPECT_EQ(Game().GameDefinition().GameMode, GameMode::SpecialGifts);
    EXPECT_EQ(Game().GameDefinition().RoundTime, 30);
    EXPECT_EQ(Game().StarterUserId(), Me);

    EXPECT_EQ(NameOf(0), "Alex");
    // The bot's name ends in four hexadecimal digits that differ from game to game, so only its
    // form is checked.
    EXPECT_THAT(NameOf(1), MatchesRegex("PLAYER_[0-9A-F]{4}"));
    EXPECT_FALSE(Game().Players()[0].BotPlayer);
    EXPECT_TRUE(Game().Players()[1].BotPlayer.value().IsBot);
    // The bot takes the country of the signed-in user.
    EXPECT_EQ(Game().Players()[1].CountryCode, Country::CountryCode::UnitedStates);
}

TEST_F(GameDefinition, TheTutorialsPlayersGetTheirNamesAfterTheFirstStage) {
    SignIn();
    Game().SetNewTutorialGameData("tutorial1001", false, std::nullopt);
    // The server pays each room once, so every game is a room of its own.
    const Guid firstRoom = Game().RoomId();
    EXPECT_NE(firstRoom, Guid());
    EXPECT_EQ(Game().GameType(), GameType::Tutorial);
    EXPECT_EQ(Game().GameDefinition().RandomSeed, 12345);
    EXPECT_EQ(Game().GameDefinition().RoundTime, 600);
    // In the first stage nobody is the starter, which shows as an empty id; in the second it is
    // the user.
    EXPECT_EQ(Game().StarterUserId(), Guid());
    EXPECT_EQ(NameOf(0), "You");
    EXPECT_EQ(NameOf(1), "Coach");

    // The second game differs in its stage, its flag and the completed progress. Together they
    // bring the user's own name and a bot name in place of You and Coach.
    GetService<Tutorial::IGameTutorialService>().CompleteTutorial();
    Game().SetNewTutorialGameData("tutorial1002", true, std::nullopt);
    EXPECT_NE(Game().RoomId(), firstRoom);
    EXPECT_NE(Game().RoomId(), Guid());
    EXPECT_EQ(Game().StarterUserId(), Me);
    EXPECT_EQ(NameOf(0), "Alex");
    EXPECT_THAT(NameOf(1), MatchesRegex("PLAYER_[0-9A-F]{4}"));
}

TEST_F(GameDefinition, ALocalGameNeedsAUserButNoName) {
    // The failed call must leave no half-made definition behind, which is why reading it throws as
    // well.
    EXPECT_THROW(Game().SetNewSinglePlayerGameData(GameMode::Classic), std::logic_error);
    EXPECT_THROW(Game().GameDefinition(), std::logic_error);

    SignIn(std::nullopt);
    Game().SetNewSinglePlayerGameData(GameMode::Classic);
    // The text of the id stands in for the missing name.
    EXPECT_EQ(NameOf(0), Me.ToString());
}

} // namespace
} // namespace Game::Gameplay
