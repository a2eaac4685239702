#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/app/game_namespace.h"
#include "client/framework/locator/i_service.h"
#include "platform/engine/render/sprite.h"
#include "shared/state/game/delay_definitions.h"
#include "shared/state/game/game_definition_model.h"
#include "shared/state/game/game_type.h"
#include "shared/state/player/player_model.h"

namespace Game::Gameplay {

/// The set-up of the next or the running match. References hold until the next set-up.
class IGameDefinitionService : public IService {
public:
    virtual Guid RoomId() const = 0;
    /// Empty before the first set-up.
    virtual const std::vector<PlayerModel>& Players() const = 0;
    /// Throws before the first set-up.
    virtual const GameDefinitionModel& GameDefinition() const = 0;
    virtual Guid StarterUserId() const = 0;

    /// The pace of every match, as the server sets it. None until its configuration has arrived.
    virtual const std::optional<ZQ::Tessaro::Shared::DelayDefinitions>& DelayDefinitions() const = 0;
    virtual void SetDelayDefinitions(std::optional<ZQ::Tessaro::Shared::DelayDefinitions> delays) = 0;

    /// Whether this client runs the match by itself: against the bot, or in the tutorial.
    virtual bool IsSinglePlayerGame() const = 0;

    /// The room's id, "Single", or the code of a tutorial game.
    virtual const std::string& GameCode() const = 0;
    virtual void SetGameCode(std::string gameCode) = 0;

    virtual ZQ::Tessaro::Shared::GameType GameType() const = 0;
    virtual void SetGameType(ZQ::Tessaro::Shared::GameType gameType) = 0;

    /// Empty for a rival without a picture.
    virtual Sprite OpponentSprite() const = 0;
    virtual void SetOpponentSprite(Sprite sprite) = 0;

    virtual void SetMultiplayerGameData(GameDefinitionModel gameDefinitionModel, std::vector<PlayerModel> players,
                                        Guid roomId, Guid starterUserId, Sprite opponentSprite) = 0;
    /// These two need a signed-in user.
    virtual void SetNewSinglePlayerGameData(GameMode gameMode) = 0;
    virtual void SetNewTutorialGameData(std::string gameCode, bool doesLocalPlayerStart,
                                        std::optional<std::string> rule) = 0;

    /// Writes a final score into `Players`. An id that nobody has changes nothing.
    virtual void SetPlayerScore(std::string_view playerId, int score) = 0;
};

} // namespace Game::Gameplay
