#pragma once

#include <optional>
#include <string>

#include "client/framework/locator/i_service.h"
#include "client/match/session/game_record.h"
#include "shared/state/game/game_end_result_dto.h"
#include "shared/state/game/game_finished_dto.h"
#include "shared/state/player/players_data.h"

namespace Game::Gameplay {

/// What has happened in the running or the latest match. All of it is absent before the first one.
class IGameSessionService : public IService {
public:
    virtual const std::optional<ZQ::Tessaro::SharedSimulation::PlayersData>& PlayersData() const = 0;
    virtual void SetPlayersData(ZQ::Tessaro::SharedSimulation::PlayersData playersData) = 0;

    /// The result with its rewards.
    virtual const std::optional<ZQ::Tessaro::Shared::GameEndResultDto>& GameEndResultDto() const = 0;
    virtual void SetGameEndResultDto(std::optional<ZQ::Tessaro::Shared::GameEndResultDto> result) = 0;

    /// How the game finished, which is known before the rewards are.
    virtual const std::optional<ZQ::Tessaro::Shared::GameFinishedDto>& GameFinishedDto() const = 0;
    virtual void SetGameFinishedDto(std::optional<ZQ::Tessaro::Shared::GameFinishedDto> finished) = 0;

    virtual bool GameEndResultReceived() const = 0;
    virtual void SetGameEndResultReceived(bool isReceived) = 0;

    /// Begins a new record, and forgets the results of the last match.
    virtual void StartNewGame(int seed, ZQ::Tessaro::SharedSimulation::PlayersData playerDataStore) = 0;
    virtual const std::optional<Gameplay::GameRecord>& GameRecord() const = 0;

    // The rest throws before the first match.

    /// The id of the player who began.
    virtual std::string FirstPlayerId() const = 0;

    virtual void RecordPlayerMove(std::string playerId, PieceIndex sourceIndex, PieceIndex destinationIndex) = 0;
    virtual void RecordToolUse(std::string playerId, ToolType toolType, PieceIndex usedIndex) = 0;
    virtual void RecordBoosterUse(std::string playerId, BoosterType boosterType) = 0;

    virtual BoosterType GetMyPlayerBoosterType() const = 0;
    virtual BoosterType GetRivalPlayerBoosterType() const = 0;
};

} // namespace Game::Gameplay
