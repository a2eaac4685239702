/*
 * Pays the human player extra for pieces cleared after the first round of a tutorial. The reactive
 * rule gathers pieces newly marked for disposal, its filter drops those of round one or of the
 * bot's turn, and what remains is scored piece by piece.
 */
#include "shared/flow/tutorial/tutorial_score_systems.h"

#include "shared/flow/bots/bot_extensions.h"
#include "shared/flow/players/player_extensions.h"
#include "shared/flow/score/score_systems.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

class AddExtraScoreToPlayerOnTutorialSystem final : public ReactiveRule {
public:
    explicit AddExtraScoreToPlayerOnTutorialSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::AllOf(ServerMatcher::Piece(), ServerMatcher::Dispose()))) {}

private:
    /// The points for a piece on top of its ordinary one.
    static constexpr int ExtraPointMultiplier = 2;

    // The base filter runs first, so the round and the turn are looked at just for pieces that it
    // accepts.
    bool Filter(ServerEntity piece) override {
        return ReactiveRule::Filter(piece) && Context().round().CurrentRound > 1 && !IsBotsTurn(Context());
    }

    // Makes one award for each piece: three pieces give three calls with 2 each.
    void Execute(Entities pieces) override {
        for (std::size_t count = 0; count < pieces.size(); ++count) {
            AwardScore(Context(), GetCurrentPlayerId(Context()), ExtraPointMultiplier);
        }
    }
};

} // namespace

TutorialScoreSystems::TutorialScoreSystems(const SimulationServices& services) {
    Add<AddExtraScoreToPlayerOnTutorialSystem>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
