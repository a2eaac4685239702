/*
 * Opens the session of a match and fills its record. StartNewGame has to come first: the recording
 * methods add to the record it creates, and the booster lookup searches the players it stores.
 */
#include "client/match/session/game_session_service.h"

#include "client/net/user/i_user_data_service.h"

namespace Game::Gameplay {

void GameSessionService::StartNewGame(int seed, Players playerDataStore) {
    _gameRecord.emplace(seed);
    _playersData = std::move(playerDataStore);
    _gameEndResultDto.reset();
    // RulesRouter starts no further turn while a finish is stored, so one left from the last match
    // would halt the next single-player game.
    _gameFinishedDto.reset();
    _gameEndResultReceived = false;
}

void GameSessionService::RecordPlayerMove(std::string playerId, PieceIndex sourceIndex, PieceIndex destinationIndex) {
    // Without a record, `value` throws and nothing is stored.
    _gameRecord.value().Add(RecordedPlayerMove{std::move(playerId), sourceIndex, destinationIndex});
}

void GameSessionService::RecordToolUse(std::string playerId, ToolType toolType, PieceIndex usedIndex) {
    _gameRecord.value().Add(RecordedToolUse{std::move(playerId), toolType, usedIndex});
}

void GameSessionService::RecordBoosterUse(std::string playerId, BoosterType boosterType) {
    _gameRecord.value().Add(RecordedBoosterUse{std::move(playerId), boosterType});
}

BoosterType GameSessionService::GetBoosterType(bool isMyPlayer) const {
    const std::optional<Guid> userId = GetService<Network::IUserDataService>().UserId();
    for (const PlayerModel& player : _playersData.value().Players) {
        // The test picks the user's own player for true and the first other one for false. It
        // throws if the player found has no booster selected.
        if ((player.UserId == userId) == isMyPlayer) return player.SelectedBoosterModel.value().BoosterType;
    }
    throw std::logic_error("The match has no such player.");
}

} // namespace Game::Gameplay
