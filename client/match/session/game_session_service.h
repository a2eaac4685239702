/*
 * Holds what is known of one match, for the rest of the client to read and write. StartNewGame
 * replaces the record and the players and clears the results, and the setters then fill in the
 * results as they come. The getters return references to the fields themselves, so a reference
 * that is kept shows later changes too.
 */
#pragma once

#include "client/framework/locator/base_service.h"
#include "client/match/session/i_game_session_service.h"

namespace Game::Gameplay {

class GameSessionService final : public BaseService, public IGameSessionService {
    using Players = ZQ::Tessaro::SharedSimulation::PlayersData;
    using EndResult = std::optional<ZQ::Tessaro::Shared::GameEndResultDto>;
    using Finished = std::optional<ZQ::Tessaro::Shared::GameFinishedDto>;

public:
    const std::optional<Players>& PlayersData() const override { return _playersData; }
    void SetPlayersData(Players playersData) override { _playersData = std::move(playersData); }

    const EndResult& GameEndResultDto() const override { return _gameEndResultDto; }
    // An empty value clears the result, which is how EndGameLocally drops a surrender that came
    // too late.
    void SetGameEndResultDto(EndResult result) override { _gameEndResultDto = std::move(result); }

    const Finished& GameFinishedDto() const override { return _gameFinishedDto; }
    void SetGameFinishedDto(Finished finished) override { _gameFinishedDto = std::move(finished); }

    bool GameEndResultReceived() const override { return _gameEndResultReceived; }
    void SetGameEndResultReceived(bool isReceived) override { _gameEndResultReceived = isReceived; }

    void StartNewGame(int seed, Players playerDataStore) override;
    // The type is written with its namespace because this method has the same name and hides it
    // inside the class.
    const std::optional<Gameplay::GameRecord>& GameRecord() const override { return _gameRecord; }

    // Throws until the players are set.
    std::string FirstPlayerId() const override { return _playersData.value().StarterPlayerId.ToString(); }

    void RecordPlayerMove(std::string playerId, PieceIndex sourceIndex, PieceIndex destinationIndex) override;
    void RecordToolUse(std::string playerId, ToolType toolType, PieceIndex usedIndex) override;
    void RecordBoosterUse(std::string playerId, BoosterType boosterType) override;

    BoosterType GetMyPlayerBoosterType() const override { return GetBoosterType(true); }
    BoosterType GetRivalPlayerBoosterType() const override { return GetBoosterType(false); }

private:
    BoosterType GetBoosterType(bool isMyPlayer) const;

    std::optional<Players> _playersData;
    // Only StartNewGame creates it. SetPlayersData alone does not make recording possible.
    std::optional<Gameplay::GameRecord> _gameRecord;
    EndResult _gameEndResultDto;
    Finished _gameFinishedDto;
    // Kept apart from the result itself, since StoreSurrender stores a result without raising this
    // flag.
    bool _gameEndResultReceived = false;
};

} // namespace Game::Gameplay
