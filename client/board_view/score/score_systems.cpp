/*
 * Writes each announced score to its player's entity and then fires an event with the same data. A
 * score for an unknown player is logged and goes no further, so no event follows it.
 */
#include "client/board_view/score/score_systems.h"

#include "client/board_view/flyers/flyer_systems.h"
#include "client/board_view/score/score_events.h"
#include "client/match/simulation/visual_system.h"

namespace Game::Gameplay {
namespace {

class UpdateScoreOnIncomingMessageSystem final
    : public BaseIncomingMessageReactiveSystem<GameplayMessageType::PlayerScoreAdded> {
public:
    using VisualSystem::VisualSystem;

private:
    void ProcessIncomingMessage(const SharedModel<PlayerScoreModel>& score) override {
        const GameEntity player = Context().GetEntityWithPlayer(score->PlayerId);
        if (!player) return LogError("Could not find player with id " + score->PlayerId);
        // The message carries a total, not a gain: 100 followed by 250 leaves 250. It is stored
        // before the event fires, so a handler that reads the entity finds the new total.
        player.ReplaceTotalScore(score->Score);
        Fire(EventNames::TotalScoreUpdate, TotalScoreUpdatedEvent{*score});
    }
};

} // namespace

ScoreSystems::ScoreSystems(const VisualServices& services) {
    Add<UpdateScoreOnIncomingMessageSystem>(services);
    Add<ScoreFlyerSystems>(services);
}

} // namespace Game::Gameplay
