/*
 * Carries out a switch when its board event is processed. Both pieces are looked up by cell, a
 * successful switch exchanges their cells, and then the views are set moving. A failed one leaves
 * the cells as they were and only shows the attempt. The end points of the moves come from the
 * cells named in the event, not from the pieces, so they hold good after the exchange.
 */
#include "client/board_view/switching/switch_presentation_systems.h"

#include "client/board_view/geometry/position_helper.h"
#include "client/board_view/pieces/piece_controller.h"
#include "client/match/simulation/visual_system.h"
#include "client/match/switching/switch_events.h"

namespace Game::Gameplay {
namespace {

/// From the middle of a cell to where the rival's hand is drawn when it points at it.
constexpr Vector2 FingerOffset{0.5f, -1};

class ProcessSwitchBoardEventSystem final : public BaseProcessBoardEventSystem {
public:
    explicit ProcessSwitchBoardEventSystem(const VisualServices& services)
        : BaseProcessBoardEventSystem(services, BoardEventType::Switch) {}

private:
    void ProcessBoardEvent(GameEntity boardEvent) override {
        const SwitchEventInfoComponent swap = boardEvent.switchEventInfo();
        const GameEntity source = Context().GetEntityWithPieceIndex(swap.SourceIndex);
        const GameEntity destination = Context().GetEntityWithPieceIndex(swap.DestinationIndex);
        PieceController* sourceView = PieceController::Of(source);
        PieceController* destinationView = PieceController::Of(destination);
        // Checked before anything changes, so that a switch which cannot be shown does not leave
        // the cells half exchanged.
        if (!sourceView || !destinationView) {
            return LogError(fmt::format("There are no two pieces to swap at {} and {}.", swap.SourceIndex.ToString(),
                                        swap.DestinationIndex.ToString()));
        }
        if (swap.IsSuccess) {
            // A cell never holds two pieces.
            destination.RemovePieceIndex();
            // The order matters. With the source on A and the destination on B, B has just been
            // emptied; this moves the source to B and so frees A, which the destination can then
            // take. It is added there, not replaced, because the destination has no cell at that
            // moment.
            source.ReplacePieceIndex(swap.DestinationIndex);
            destination.AddPieceIndex(swap.SourceIndex);
        }
        Show(swap, *sourceView, *destinationView);
    }

    void Show(const SwitchEventInfoComponent& swap, PieceController& source, PieceController& destination) {
        const Vector2 from = PositionHelper::GetPositionForPieceIndex(GetEngine(), swap.SourceIndex);
        const Vector2 to = PositionHelper::GetPositionForPieceIndex(GetEngine(), swap.DestinationIndex);
        const bool isMyPlayer = IsMyTurn(Context());
        // Fired before the outcome is looked at, so the rival's failed attempts and combos are
        // announced too.
        if (!isMyPlayer)
            Fire(EventNames::OnRivalSwitchAttempt, SwitchAttemptEvent{from + FingerOffset, to + FingerOffset});

        // The piece under the finger passes in front.
        source.Object().SetAsLastSibling();
        // In a combo only the source moves, onto the destination's cell. The destination gets no
        // move from here.
        if (swap.IsSpecialPieceCombo) return source.MergeForComboTo(to);
        // Both views get the same rollback flag, the opposite of success, so that after a failed
        // switch they return together to the cells they still hold.
        source.Switch(to, !swap.IsSuccess, isMyPlayer);
        destination.Switch(from, !swap.IsSuccess, isMyPlayer);
    }
};

} // namespace

SwitchPresentationSystems::SwitchPresentationSystems(const VisualServices& services) {
    Add<ProcessSwitchBoardEventSystem>(services);
}

} // namespace Game::Gameplay
