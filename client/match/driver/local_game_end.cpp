#include "client/match/driver/local_game_end.h"

#include "client/match/definition/i_game_definition_service.h"
#include "client/match/session/i_game_session_service.h"
#include "client/net/socket/socket_events.h"
#include "client/tutorial/game_end/game_end_for_tutorial_call.h"

namespace Game::Gameplay {
namespace {

// Every game that ends here reports this count, whatever the scores were.
constexpr int LocalStarCount = 3;

/// Its kind stays Normal after a surrender too: the driver hears it, and would surrender once more.
GameFinishedDto FinishedNotice(const IGameDefinitionService& setUp, const GameResultModel& result) {
    GameFinishedDto finished;
    finished.GameDefinition = setUp.GameDefinition();
    finished.Players = setUp.Players();
    finished.StarCount = LocalStarCount;
    finished.WinnerUserId = result.WinnerId;
    return finished;
}

RoomDefinitionModel FinishedRoom(const IGameDefinitionService& setUp, const GameResultModel& result) {
    return {
        .GameCode = setUp.GameCode(),
        // The server pays each room once.
        .RoomId = setUp.RoomId(),
        .GameType = setUp.GameType(),
        .Players = setUp.Players(),
        .WinnerUserId = result.WinnerId,
        .GameEndResult = GameEndResultDto{.GameResultType = result.ResultType, .WinnerId = result.WinnerId},
    };
}

} // namespace

void EndGameLocally(const IEventLayer& client, const GameResultModel& result) {
    auto& setUp = client.GetService<IGameDefinitionService>();
    // The scores go in first, because the notice and the room below both take their players from
    // this service.
    if (result.Scores) {
        for (const PlayerScoreModel& score : *result.Scores) setUp.SetPlayerScore(score.PlayerId, score.Score);
    }

    // A surrender made while this result was on its way came too late to count.
    if (result.ResultType != GameResultType::Surrender)
        client.GetService<IGameSessionService>().SetGameEndResultDto(std::nullopt);

    client.Fire(EventNames::SocketGameEnd,
                Network::SocketGameEndEvent{Network::SinglePlayerMessage(FinishedNotice(setUp, result))});
    client.GetService<INetworkService>().ApiCall(Tutorial::GameEndForTutorialApiCall(FinishedRoom(setUp, result)));
}

void StoreSurrender(const IServiceLayer& client, Guid userId) {
    GameFinishedDto finished;
    finished.Players = client.GetService<IGameDefinitionService>().Players();
    finished.GameResultType = GameResultType::Surrender;

    std::vector<GameEndPlayerModel> outcomes;
    for (const PlayerModel& player : *finished.Players) {
        // Everyone but the user who gave up wins. With players A and B and A giving up, A is
        // stored as a loser and B as a winner.
        const bool isWinner = player.UserId != userId;
        outcomes.push_back({.UserId = player.UserId, .IsWinner = isWinner, .UpdatedUserInfo = player});
        // Only the first winner in the list gives the game its winner id. It stays unset if nobody
        // else played.
        if (isWinner && !finished.WinnerUserId) finished.WinnerUserId = player.UserId;
    }

    auto& session = client.GetService<IGameSessionService>();
    session.SetGameEndResultDto(GameEndResultDto{.Players = std::move(outcomes)});
    session.SetGameFinishedDto(std::move(finished));
}

} // namespace Game::Gameplay
