/*
 * Keeps the counters of one match on a single entity and sends two small analytics events. The
 * first system creates that entity with every counter at zero; the others react to swaps, touches,
 * tool use and turn changes, and raise a counter in place through `countContainerEntity()`. The
 * container must therefore be initialised before any of them runs. The totals are read at the end
 * of the match by the report in game_report_systems.cpp.
 */
#include "client/match/statistics/counter_systems.h"

#include "client/match/simulation/visual_system.h"
#include "client/match/tools/tool_events.h"
#include "client/services/analytics/i_analytics_service.h"

namespace Game::Gameplay {
namespace {

void SendGameEvent(const IServiceLayer& client, std::string_view name, std::string_view stage) {
    client.GetService<Analytics::IAnalyticsService>().SendSpecialEvent(name, stage, {}, {},
                                                                       Analytics::ParentTable::GAMEEVENT);
}

class InitializeCountContainerEntity final : public InitializeSystem {
public:
    using InitializeSystem::InitializeSystem;

private:
    // The places that count raise a component that is already there and do not add it, so a new
    // counter needs its own line here before anything can increment it.
    void Initialize() override {
        const GameEntity counts = Context().CreateEntity();
        // This flag is what `countContainerEntity()` finds the entity by.
        counts.isCountContainer(true);
        counts.AddTotalBasicMatch(0);
        counts.AddTotalBombDestroyed(0);
        counts.AddTotalBoosterUse(0);
        counts.AddTotalIgnoredSwipeCount(0);
        counts.AddTotalLightningDestroyed(0);
        counts.AddTotalPropellerDestroyed(0);
        counts.AddTotalRocketDestroyed(0);
        counts.AddTotalSpecialPieceCreated(0);
        counts.AddTotalWrongSwipeCount(0);
        counts.AddTotalExtraMoveReceivedCount(0);
        // A list rather than a number: it gets one entry for each use.
        counts.AddTotalUsedTools({});
        counts.AddTotalWrongSwipeWithSpecialPiece(0);
        counts.AddTotalSpecialPieceClicked(0);
        counts.AddTotalFailedTurnTouchCount(0);
        counts.AddTotalNotEnoughTimeForMove(0);
        counts.AddTotalBoosterFilled(0);
        counts.AddTotalBombCreated(0);
        counts.AddTotalLightningCreated(0);
        counts.AddTotalVerticalRocketCreated(0);
        counts.AddTotalHorizontalRocketCreated(0);
        counts.AddTotalPropellerCreated(0);
        counts.AddTotalBombClicked(0);
        counts.AddTotalLightningClicked(0);
        counts.AddTotalHorizontalRocketClicked(0);
        counts.AddTotalVerticalRocketClicked(0);
        counts.AddTotalPropellerClicked(0);
    }
};

class UpdateIgnoredSwitchSystem final : public ReactiveSystem {
public:
    explicit UpdateIgnoredSwitchSystem(const VisualServices& services)
        : ReactiveSystem(services, Added(GameMatcher::SwitchEnd())) {}

private:
    // Both ends of the swipe must still be present. They are only marked for disposal when the
    // swap attempt is made, so they can be read here later in the same step.
    bool Filter(GameEntity) override {
        return Context().hasSwitchStart() && Context().hasSwitchEnd() && IsRivalTurn(Context());
    }

    void Execute(Entities) override { ++Context().countContainerEntity().totalIgnoredSwipeCount().Count; }
};

/// Despite its name, the event has always stood for a hint that was followed.
class ComparePotentialMoveWithPlayerSwitchSystem final : public ReactiveSystem {
public:
    explicit ComparePotentialMoveWithPlayerSwitchSystem(const VisualServices& services)
        : ReactiveSystem(services, Added(GameMatcher::SwitchResult())) {}

private:
    // The direction counts: for a hint from (2, 3) to (3, 3), a swap sent as (3, 3) to (2, 3) does
    // not match. Whether the swap succeeded is not looked at.
    bool Filter(GameEntity entity) override {
        if (!entity.hasSwitchResult() || !IsMyTurn(Context()) || !Context().hasPotentialMove()) return false;

        const auto& hint = Context().potentialMove();
        return entity.switchResult().SourceIndex == hint.Source &&
               entity.switchResult().DestinationIndex == hint.Destination;
    }

    void Execute(Entities) override { SendGameEvent(*this, "Tutorial", "PotentialMoveDeclined"); }
};

class UpdateSpecialPieceClickedCountSystem final : public InputReactiveSystem {
public:
    explicit UpdateSpecialPieceClickedCountSystem(const VisualServices& services)
        : InputReactiveSystem(services, Added(InputMatcher::FingerUp())) {}

private:
    // The marker comes from the swap systems, when the gesture's finger moves within its starting
    // cell on a special piece. It lasts one step, so it counts only if a finger lifts in that same
    // step.
    bool Filter(InputEntity touch) override { return touch.hasFingerUp() && Context().hasSpecialPieceClicked(); }

    void Execute(Entities) override {
        const GameEntity counts = Context().countContainerEntity();
        // The total rises for every type, while a type without a case below adds to no counter of
        // its own. The total can thus exceed the sum of the five.
        ++counts.totalSpecialPieceClicked().Count;

        switch (Context().specialPieceClicked().SpecialPieceType) {
            case SpecialPieceType::Propeller: ++counts.totalPropellerClicked().Count; break;
            case SpecialPieceType::HorizontalRocket: ++counts.totalHorizontalRocketClicked().Count; break;
            case SpecialPieceType::VerticalRocket: ++counts.totalVerticalRocketClicked().Count; break;
            case SpecialPieceType::Bomb: ++counts.totalBombClicked().Count; break;
            case SpecialPieceType::Lightning: ++counts.totalLightningClicked().Count; break;
            default: break;
        }
    }
};

class UpdateFailedTouchCountWhenTurnOnRivalSystem final : public InputReactiveSystem {
public:
    explicit UpdateFailedTouchCountWhenTurnOnRivalSystem(const VisualServices& services)
        : InputReactiveSystem(services, Added(InputMatcher::FingerUp())) {}

private:
    // Counts the end of a touch, whatever it did before. A swipe to a neighbouring cell in the
    // rival's turn can therefore raise both this counter and the ignored swipes. While interaction
    // is locked, nothing is counted.
    bool Filter(InputEntity touch) override {
        return touch.hasFingerUp() && !Context().isInteractionLock() && IsRivalTurn(Context());
    }

    void Execute(Entities) override { ++Context().countContainerEntity().totalFailedTurnTouchCount().Count; }
};

class ListenForToolUseToUpdateCountSystem final : public InitializeSystem {
public:
    using InitializeSystem::InitializeSystem;

private:
    void Initialize() override {
        // Uses by the rival are dropped. Using the same tool twice leaves two entries, and the
        // final report reads only the length of the list.
        Subscribe(EventNames::ToolUsed, [this](const ToolUsedEvent& use) {
            if (use.IsMyPlayer) Context().countContainerEntity().totalUsedTools().UsedTools.push_back(use.ToolType);
        });
    }
};

class SendAnalyticsEventOnPlayerTurnChangeByTimeSystem final
    : public BaseIncomingMessageReactiveSystem<GameplayMessageType::PlayerTurnChangedByTime> {
public:
    using VisualSystem::VisualSystem;

private:
    // The message arrives for either player's lost turn; only the local player's goes on.
    void ProcessIncomingMessage(const std::string& playerId) override {
        const GameEntity player = Context().GetEntityWithPlayer(playerId);
        if (!player.isMyPlayer()) return;

        SendGameEvent(*this, "GameEvent", "TurnChangedByTime");
        // The event above goes out for each turn lost this way, but the counter rises only if
        // moves were left: with 2 remaining it goes up by one, with 0 it stays.
        if (player.remainingMoveCount().Value > 0) ++Context().countContainerEntity().totalNotEnoughTimeForMove().Count;
    }
};

} // namespace

CountContainerSystems::CountContainerSystems(const VisualServices& services) {
    Add<InitializeCountContainerEntity>(services);
}

SwitchAnalyticsSystems::SwitchAnalyticsSystems(const VisualServices& services) {
    Add<UpdateIgnoredSwitchSystem>(services);
    Add<ComparePotentialMoveWithPlayerSwitchSystem>(services);
    Add<UpdateSpecialPieceClickedCountSystem>(services);
    Add<UpdateFailedTouchCountWhenTurnOnRivalSystem>(services);
}

ToolAnalyticsSystems::ToolAnalyticsSystems(const VisualServices& services) {
    Add<ListenForToolUseToUpdateCountSystem>(services);
}

TurnAnalyticsSystems::TurnAnalyticsSystems(const VisualServices& services) {
    Add<SendAnalyticsEventOnPlayerTurnChangeByTimeSystem>(services);
}

} // namespace Game::Gameplay
