/*
 * Keeps the set-up of one match in a single value, with the server's delays beside it, so that
 * replacing the set-up leaves the delays as they are. Three setters cover the three ways into a
 * match: online, single-player and tutorial. The getters read what is stored at the moment of the
 * call. The small setters alter one field of the current set-up, so a change made before a full
 * set-up is lost when that one replaces the value.
 */
#pragma once

#include "client/framework/locator/base_service.h"
#include "client/match/definition/i_game_definition_service.h"

namespace Game::Gameplay {

class GameDefinitionService final : public BaseService, public IGameDefinitionService {
    using Delays = std::optional<ZQ::Tessaro::Shared::DelayDefinitions>;

public:
    Guid RoomId() const override { return _setUp.RoomId; }
    const std::vector<PlayerModel>& Players() const override { return _setUp.Players; }
    const GameDefinitionModel& GameDefinition() const override;
    Guid StarterUserId() const override { return _setUp.StarterUserId; }

    const Delays& DelayDefinitions() const override { return _delayDefinitions; }
    // Assigns into the same optional, so a reference that DelayDefinitions returned earlier shows
    // the new value. Setting none destroys the value inside, and a reference to that inner value
    // must not be used afterwards.
    void SetDelayDefinitions(Delays delays) override { _delayDefinitions = std::move(delays); }

    bool IsSinglePlayerGame() const override { return _setUp.IsSinglePlayerGame; }

    const std::string& GameCode() const override { return _setUp.GameCode; }
    void SetGameCode(std::string gameCode) override { _setUp.GameCode = std::move(gameCode); }

    ZQ::Tessaro::Shared::GameType GameType() const override { return _setUp.GameType; }
    void SetGameType(ZQ::Tessaro::Shared::GameType gameType) override { _setUp.GameType = gameType; }

    Sprite OpponentSprite() const override { return _setUp.OpponentSprite; }
    void SetOpponentSprite(Sprite sprite) override { _setUp.OpponentSprite = std::move(sprite); }

    void SetMultiplayerGameData(GameDefinitionModel gameDefinitionModel, std::vector<PlayerModel> players, Guid roomId,
                                Guid starterUserId, Sprite opponentSprite) override;
    void SetNewSinglePlayerGameData(GameMode gameMode) override;
    void SetNewTutorialGameData(std::string gameCode, bool doesLocalPlayerStart,
                                std::optional<std::string> rule) override;

    void SetPlayerScore(std::string_view playerId, int score) override;

private:
    /// Each set-up replaces all of it, so nothing of the last match shows in the next.
    struct SetUp {
        std::string GameCode;
        ZQ::Tessaro::Shared::GameType GameType = ZQ::Tessaro::Shared::GameType::Normal;
        Sprite OpponentSprite;
        Guid RoomId;
        std::vector<PlayerModel> Players;
        // Optional, so that the time before the first set-up can be told from a real definition.
        std::optional<GameDefinitionModel> GameDefinition;
        Guid StarterUserId;
        // Also false before the first set-up, so a caller that asks too early gets the answer of
        // an online match.
        bool IsSinglePlayerGame = false;
    };

    /// The local player, then the bot.
    std::vector<PlayerModel> MakePlayers(const std::string& localName, const std::string& rivalName) const;
    std::vector<PlayerModel> MakeUserAndStranger() const;
    std::vector<PlayerModel> MakePupilAndInstructor() const;

    SetUp _setUp;
    Delays _delayDefinitions;
};

} // namespace Game::Gameplay
