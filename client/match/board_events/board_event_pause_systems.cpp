/*
 * Connects the pause and continue events to the board event service. The subscriptions are made
 * once, at initialization, and each looks up the current board event only when it fires, so no
 * event need exist beforehand.
 */
#include "client/match/board_events/board_event_pause_systems.h"

#include "client/match/simulation/visual_system.h"

namespace Game::Gameplay {
namespace {

class ListenBoardEventPauseSystem final : public InitializeSystem {
public:
    using InitializeSystem::InitializeSystem;

private:
    void Initialize() override {
        Subscribe(EventNames::PauseCurrentBoardEvent, [this] { BoardEvents().PauseCurrentEvent(); });
        Subscribe(EventNames::ContinueCurrentBoardEvent, [this] { BoardEvents().ContinueCurrentEvent(); });
    }
};

} // namespace

BoardEventPauseSystems::BoardEventPauseSystems(const VisualServices& services) {
    Add<ListenBoardEventPauseSystem>(services);
}

} // namespace Game::Gameplay
