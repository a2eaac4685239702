/*
 * Turns destroyed pieces into points, adds them to the players' totals and announces them. Each
 * award travels as a short-lived entity: AwardScore creates it, one system adds it to its owner's
 * total, and the next raises a message with the new total. The order in ScoreSystems matters,
 * since the message reads the total that the adding system has just written.
 */
#include "shared/flow/score/score_systems.h"

#include "shared/board/simulation/mark_for_dispose_system.h"
#include "shared/flow/players/player_extensions.h"
#include "shared/state/player/player_score_model.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

constexpr int PointsPerPiece = 1;

class AddScoreOnPieceDestroySystem final : public ReactiveRule {
public:
    explicit AddScoreOnPieceDestroySystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::AllOf(ServerMatcher::Piece(), ServerMatcher::Dispose()))) {}

private:
    void Execute(Entities pieces) override {
        const std::string playerId = GetCurrentPlayerId(Context());
        // One award per piece, not one for the sum: three pieces count as 3 in the haul and are
        // announced one by one.
        for (std::size_t count = 0; count < pieces.size(); ++count) AwardScore(Context(), playerId, PointsPerPiece);
        Log().Trace("{} points added to {}", pieces.size(), playerId);
    }
};

/// Also leaves a note of the tick's haul, for the bot to react to.
class AddScoreToPlayerSystem final : public ReactiveRule {
public:
    explicit AddScoreToPlayerSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::Score())) {}

private:
    void Execute(Entities scores) override {
        for (const ServerEntity& score : scores) {
            const ServerEntity player = Context().GetEntityWithPlayer(score.playerOwned().PlayerId);
            player.ReplaceTotalScore(player.totalScore().Value + score.score().Value);
        }
        // Counts award entities, not their points, so a single award of 5 adds 1.
        const auto scoreCount = static_cast<int>(Context().GetGroup(ServerMatcher::Score()).Count());
        Context().CreateEntity().AddAddedScoreOfMatchGroup(scoreCount);
    }
};

class SendScoreSystem final : public ReactiveRule {
public:
    explicit SendScoreSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::Score())) {}

private:
    // Awards already synced with the server still add to the total above, but aren't announced.
    bool Filter(ServerEntity score) override { return score.hasScore() && !score.isSyncedWithServer(); }

    void Execute(Entities scores) override {
        for (const ServerEntity& score : scores) {
            const std::string& playerId = score.playerOwned().PlayerId;
            // All awards are in the total by now: with 10 before and three awards of 1, each
            // message says Score 13 and AddedScore 1.
            Raise<GameplayMessageType::PlayerScoreAdded>(PlayerScoreModel{
                .PlayerId = playerId,
                .Score = Context().GetEntityWithPlayer(playerId).totalScore().Value,
                .AddedScore = score.score().Value,
            });
        }
    }
};

} // namespace

// The score systems look up the owner through PlayerOwned without a check, so an award needs both
// components and a known player.
void AwardScore(ServerContext& context, const std::string& playerId, int points) {
    const ServerEntity score = context.CreateEntity();
    score.AddScore(points);
    score.AddPlayerOwned(playerId);
    score.isMarkedForDispose(true);
}

ScoreSystems::ScoreSystems(const SimulationServices& services) {
    Add<MarkForDisposeSystem>(services, ServerMatcher::AddedScoreOfMatchGroup());
    Add<AddScoreOnPieceDestroySystem>(services);
    Add<AddScoreToPlayerSystem>(services);
    Add<SendScoreSystem>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
