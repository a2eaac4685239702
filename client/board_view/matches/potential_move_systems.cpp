/*
 * Turns the message about a possible move into a PotentialMoveFound event for listeners on the
 * client.
 */
#include "client/board_view/matches/potential_move_systems.h"

#include "client/board_view/matches/potential_move_event.h"
#include "client/match/simulation/visual_system.h"

namespace Game::Gameplay {
namespace {

class ShowPotentialMoveOnIncomingMessageSystem final
    : public BaseIncomingMessageReactiveSystem<GameplayMessageType::PotentialMoveFound> {
public:
    using VisualSystem::VisualSystem;

private:
    void ProcessIncomingMessage(const std::optional<PotentialMoveModel>& move) override {
        // An empty answer holds no move to show, and fires nothing. Otherwise the event carries
        // its own copy of the move.
        if (move) Fire(EventNames::PotentialMoveFound, PotentialMoveEvent{*move});
    }
};

} // namespace

PotentialMoveSystems::PotentialMoveSystems(const VisualServices& services) {
    Add<ShowPotentialMoveOnIncomingMessageSystem>(services);
}

} // namespace Game::Gameplay
