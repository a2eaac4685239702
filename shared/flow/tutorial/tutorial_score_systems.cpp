#include "shared/flow/tutorial/tutorial_score_systems.h"

#include "shared/flow/bots/bot_extensions.h"
#include "shared/flow/players/player_extensions.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

class AddExtraScoreToPlayerOnTutorialSystem final : public ReactiveRule {
public:
    explicit AddExtraScoreToPlayerOnTutorialSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::AllOf(ServerMatcher::Piece(), ServerMatcher::Dispose()))) {}

private:
    /// The points for a piece on top of its ordinary one.
    static constexpr int ExtraPointMultiplier = 2;

    bool Filter(ServerEntity piece) override {
        return ReactiveRule::Filter(piece) && Context().round().CurrentRound > 1 && !IsBotsTurn(Context());
    }

    void Execute(Entities pieces) override {
        for ([[maybe_unused]] const ServerEntity& piece : pieces) {
            const ServerEntity score = Context().CreateEntity();
            score.AddScore(ExtraPointMultiplier);
            score.AddPlayerOwned(GetCurrentPlayerId(Context()));
            score.isMarkedForDispose(true);
        }
    }
};

} // namespace

TutorialScoreSystems::TutorialScoreSystems(const SimulationServices& services) {
    Add<AddExtraScoreToPlayerOnTutorialSystem>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
