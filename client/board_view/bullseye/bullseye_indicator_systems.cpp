/*
 * Sets up the bullseye mode's display when the systems are initialized: one system creates the
 * indicator on the middle cell, the other schedules the event that tells listeners the mode has
 * started.
 */
#include "client/board_view/bullseye/bullseye_indicator_systems.h"

#include "client/board_view/geometry/position_helper.h"
#include "client/match/delayed_events/delayed_events.h"
#include "client/match/simulation/visual_system.h"

namespace Game::Gameplay {
namespace {

constexpr std::string_view IndicatorPath = "Prefabs/Board/BullseyeIndicator";
// Both the mark and its position follow from this index, so the indicator moves with the
// definition of the middle cell.
constexpr PieceIndex BullseyeIndicatorIndex = PositionHelper::MiddleCell;
constexpr float EventDelay = 1;

class InstantiateBullseyeIndicatorSystem final : public InitializeSystem {
public:
    using InitializeSystem::InitializeSystem;

private:
    // Creates only a description: an asset path, a place and a parent. The prefab itself is not
    // instantiated here.
    void Initialize() override {
        const GameEntity indicator = Context().CreateEntity();
        indicator.AddAsset(std::string(IndicatorPath));
        indicator.AddPosition(PositionHelper::GetPositionForPieceIndex(GetEngine(), BullseyeIndicatorIndex));
        indicator.AddParent(Services().Scene.GridTileContainer);
    }
};

class FireBullseyeGameModeStartedEventSystem final : public InitializeSystem {
public:
    using InitializeSystem::InitializeSystem;

private:
    // Fired right here, the event would miss every listener that subscribes later in the same
    // round of initialization.
    void Initialize() override { CreateDelayedEvent(Context(), EventNames::BullseyeModeStarted, {}, EventDelay); }
};

} // namespace

BullseyeIndicatorSystems::BullseyeIndicatorSystems(const VisualServices& services) {
    Add<InstantiateBullseyeIndicatorSystem>(services);
    Add<FireBullseyeGameModeStartedEventSystem>(services);
}

} // namespace Game::Gameplay
