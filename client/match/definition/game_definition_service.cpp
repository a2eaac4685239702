/*
 * Prepares the data of one match and keeps it in `_setUp`. Each `Set...GameData` method replaces
 * the whole record, so a field it does not name returns to its default and nothing carries over
 * from the match before. Single-player and tutorial games get their players from the `Make...`
 * helpers and their rules from the mock data service, while multiplayer games take both from the
 * caller.
 */
#include "client/match/definition/game_definition_service.h"

#include "client/app/localization/i_localization_service.h"
#include "client/match/definition/i_mock_data_service.h"
#include "client/net/user/i_user_data_service.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"

namespace Game::Gameplay {
namespace {

/// "PLAYER_3FA9"
std::string MakeUpName() {
    // Two bytes give four hex digits: 0x3F and 0xA9 become "3FA9". There are at most 65,536 such
    // names, so they can repeat and must not serve as ids.
    const Guid::Bytes bytes = Guid::NewGuid().ToBytes();
    return fmt::format("PLAYER_{:02X}{:02X}", bytes[0], bytes[1]);
}

} // namespace

const GameDefinitionModel& GameDefinitionService::GameDefinition() const {
    // Empty until one of the setters has run. The returned reference points into `_setUp`, so a
    // later setter changes what it refers to.
    if (!_setUp.GameDefinition) throw std::logic_error("No game has been set up.");
    return *_setUp.GameDefinition;
}

void GameDefinitionService::SetMultiplayerGameData(GameDefinitionModel gameDefinitionModel,
                                                   std::vector<PlayerModel> players, Guid roomId, Guid starterUserId,
                                                   Sprite opponentSprite) {
    _setUp = {
        .GameCode = roomId.ToString(),
        .OpponentSprite = std::move(opponentSprite),
        .RoomId = roomId,
        .Players = std::move(players),
        .GameDefinition = std::move(gameDefinitionModel),
        .StarterUserId = starterUserId,
    };
}

void GameDefinitionService::SetNewSinglePlayerGameData(GameMode gameMode) {
    // Kept as a local because `StarterUserId` reads it after `.Players` has been set; moving the
    // list there would leave nothing to read.
    const std::vector<PlayerModel> players = MakeUserAndStranger();
    _setUp = {
        .GameCode = "Single",
        .RoomId = Guid::NewGuid(),
        .Players = players,
        .GameDefinition = GetService<Mock::IMockDataService>().GetSinglePlayerGameDefinition(gameMode),
        .StarterUserId = players.front().UserId,
        .IsSinglePlayerGame = true,
    };
}

void GameDefinitionService::SetNewTutorialGameData(std::string gameCode, bool doesLocalPlayerStart,
                                                   std::optional<std::string> rule) {
    // Until the first game's stage is complete, the opponent is the named instructor; afterwards
    // it is a made-up stranger.
    const bool hasPlayed = GetService<Tutorial::IGameTutorialService>().IsStageComplete(Tutorial::Stages::FirstGame);
    const std::vector<PlayerModel> players = hasPlayed ? MakeUserAndStranger() : MakePupilAndInstructor();
    _setUp = {
        .GameCode = std::move(gameCode),
        .GameType = ZQ::Tessaro::Shared::GameType::Tutorial,
        .RoomId = Guid::NewGuid(),
        .Players = players,
        .GameDefinition = GetService<Mock::IMockDataService>().GetTutorialGameDefinition(std::move(rule)),
        .StarterUserId = (doesLocalPlayerStart ? players.front() : players.back()).UserId,
        .IsSinglePlayerGame = true,
    };
}

void GameDefinitionService::SetPlayerScore(std::string_view playerId, int score) {
    // Ids are compared as text, so the caller must use the format of `Guid::ToString`. An unknown
    // id changes nothing.
    const auto hasId = [playerId](const PlayerModel& player) { return player.UserId.ToString() == playerId; };
    const auto player = std::ranges::find_if(_setUp.Players, hasId);
    if (player != _setUp.Players.end()) player->Score = score;
}

// The local player must stay first, as both single-player setters pick the starter by position.
std::vector<PlayerModel> GameDefinitionService::MakePlayers(const std::string& localName,
                                                            const std::string& rivalName) const {
    auto& mock = GetService<Mock::IMockDataService>();
    return {mock.GetMockLocalPlayer(localName), mock.GetMockRivalPlayer(rivalName, false)};
}

std::vector<PlayerModel> GameDefinitionService::MakeUserAndStranger() const {
    const std::optional<UserInfoModel> user = GetService<Network::IUserDataService>().UserInfo();
    // A missing user and a user without a name are treated alike: both pass an empty name.
    return MakePlayers(user ? user->Name.value_or("") : "", MakeUpName());
}

std::vector<PlayerModel> GameDefinitionService::MakePupilAndInstructor() const {
    const auto& texts = GetService<Localization::ILocalizationService>();
    return MakePlayers(texts.GetWord("TutorialPlayerName"), texts.GetWord("InstructorName"));
}

} // namespace Game::Gameplay
