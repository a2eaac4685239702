/*
 * Settles how a match ends: FinishGame fixes the winner, builds the result from the players'
 * scores, and stores it on the context. The stored result is what other rules test through
 * hasGameFinish, so the first ending stands and later calls return at once.
 */
#include "shared/flow/game/game_extensions.h"

namespace ZQ::Tessaro::SharedSimulation {
inline namespace GameExtensions {
namespace {

std::optional<std::string> GetLeaderId(const ServerEntity& first, const ServerEntity& second) {
    const int firstScore = first.totalScore().Value;
    const int secondScore = second.totalScore().Value;
    if (firstScore == secondScore) return std::nullopt;
    return (firstScore > secondScore ? first : second).player().PlayerId;
}

} // namespace

const GameDefinitionModel& GetGameDefinition(ServerContext& context) {
    return *context.game().GameDefinition;
}

void FinishGame(ServerContext& context, GameResultType resultType, IServerLogger& logger,
                const std::optional<std::string>& winnerOverrideId) {
    if (context.hasGameFinish()) return;

    const auto players = context.GetEntities(ServerMatcher::Player());
    // The scores are compared only when no override is given, and at() then throws unless there
    // are two players. With 120 against 95 the first wins; with 95 each, GetLeaderId gives no id
    // and the result names no winner.
    const auto winnerId = winnerOverrideId ? winnerOverrideId : GetLeaderId(players.at(0), players.at(1));
    context.SetGameFinish(GetGameResultModel(players, resultType, winnerId));

    logger.Info("Game finished with result: {}. Winner id: {}", resultType, winnerId.value_or(""));
    for (const ServerEntity& player : players) {
        logger.Info("{} score: {}", player.player().PlayerId, player.totalScore().Value);
    }
}

GameResultModel GetGameResultModel(std::span<const ServerEntity> players, GameResultType resultType,
                                   const std::optional<std::string>& winnerId) {
    GameResultModel result{.ResultType = resultType};
    if (winnerId) result.WinnerId = Platform::Guid::Parse(*winnerId);

    auto& scores = result.Scores.emplace();
    for (const ServerEntity& player : players) {
        scores.push_back({.PlayerId = player.player().PlayerId, .Score = player.totalScore().Value});
    }
    return result;
}

} // namespace GameExtensions
} // namespace ZQ::Tessaro::SharedSimulation
