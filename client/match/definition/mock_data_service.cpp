/*
 * Puts together players and match terms from fixed numbers, a random seed and the signed-in user's
 * data. The local player and the rival both come from GetMockPlayer and differ by id, name and the
 * bot mark. That helper reads the user's country, so even a rival cannot be made before sign-in.
 * Both kinds of game definition share one builder and differ in seed, turn time, mode and rule.
 */
#include "client/match/definition/mock_data_service.h"

#include "client/net/user/i_user_data_service.h"
#include "platform/engine/device/visual_random.h"
#include "platform/engine/engine.h"

namespace Game::Mock {
namespace {

constexpr int BoardSize = 7;
constexpr int RoundCount = 3;
constexpr int MoveCount = 2;
constexpr int BoosterCharge = 5;

constexpr int SinglePlayerTurnSeconds = 30;
constexpr int SinglePlayerSeedCount = 99'999;

/// A newcomer is not hurried, and always gets the same board.
constexpr int TutorialTurnSeconds = 600;
constexpr int TutorialSeed = 12345;

GameDefinitionModel GetMockGameDefinitionModel(int randomSeed, int roundTime, GameMode gameMode,
                                               std::optional<std::string> rule) {
    return {
        .RandomSeed = randomSeed,
        .RoundCount = RoundCount,
        .MoveCount = MoveCount,
        .RoundTime = roundTime,
        .BoardWidth = BoardSize,
        .BoardHeight = BoardSize,
        .GameMode = gameMode,
        .Rule = std::move(rule),
    };
}

PlayerToolModel OneOf(ToolType type) {
    return {{.ToolType = type, .Quantity = 1}};
}

} // namespace

PlayerModel MockDataService::GetMockLocalPlayer(const std::string& name) {
    return GetMockPlayer(GetUser().UserId, name);
}

PlayerModel MockDataService::GetMockRivalPlayer(const std::string& name, bool useLastGivenName) {
    // Stored before it is read below, so a name given now wins whatever the flag says. After a
    // call with "Rex", an empty name gives "Rex" again if useLastGivenName is true, and the id's
    // text if it is false.
    if (!name.empty()) _givenRivalName = name;

    PlayerModel rival = GetMockPlayer(Guid(), useLastGivenName ? _givenRivalName : name);
    rival.BotPlayer = BotPlayerModel{.IsBot = true};
    return rival;
}

GameDefinitionModel MockDataService::GetSinglePlayerGameDefinition(GameMode gameMode) {
    const int seed = GetEngine().Random().Range(0, SinglePlayerSeedCount);
    return GetMockGameDefinitionModel(seed, SinglePlayerTurnSeconds, gameMode, std::nullopt);
}

GameDefinitionModel MockDataService::GetTutorialGameDefinition(std::optional<std::string> rule) {
    return GetMockGameDefinitionModel(TutorialSeed, TutorialTurnSeconds, GameMode::Tutorial, std::move(rule));
}

UserInfoModel MockDataService::GetUser() const {
    std::optional<UserInfoModel> user = GetService<Network::IUserDataService>().UserInfo();
    if (!user) throw std::logic_error("A game cannot be set up before the user has signed in.");
    // The optional is a local copy, so its content can be moved out; returning *user plainly would
    // copy it once more.
    return std::move(*user);
}

PlayerModel MockDataService::GetMockPlayer(Guid guid, const std::string& playerName) const {
    PlayerModel player;
    player.UserId = guid;
    player.Name = playerName.empty() ? guid.ToString() : playerName;
    player.CountryCode = GetUser().CountryCode;
    player.SelectedTools = {OneOf(ToolType::Hammer), OneOf(ToolType::Shuffle)};

    // The booster is optional in the model; emplace creates it and returns a reference through
    // which it is filled in place.
    PlayerBoosterModel& booster = player.SelectedBoosterModel.emplace();
    booster.BoosterType = BoosterType::Thunder;
    booster.ActivatingChargeAmount = BoosterCharge;
    return player;
}

} // namespace Game::Mock
