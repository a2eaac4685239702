/*
 * Queues the gifts of an incoming message as a board event and, when that event is processed,
 * turns each named piece into a special one. The entity is kept throughout: its old view is
 * dropped, its type, pool and effect are replaced, and it is put to rest in its cell.
 */
#include "client/board_view/gifts/special_gift_systems.h"

#include "client/board_view/geometry/position_helper.h"
#include "client/board_view/pieces/piece_extensions.h"
#include "client/board_view/pieces/piece_pools.h"
#include "client/board_view/pieces/shown_color.h"
#include "client/match/simulation/visual_system.h"
#include "shared/state/board/special_gift_model.h"

namespace Game::Gameplay {
namespace {

using Gifts = SharedModel<std::vector<SpecialGiftModel>>;

class QueueSpecialGiftAddedOnIncomingMessageSystem final
    : public BaseIncomingMessageReactiveSystem<GameplayMessageType::SpecialGiftsAdded> {
public:
    using VisualSystem::VisualSystem;

private:
    void ProcessIncomingMessage(const Gifts& gifts) override { BoardEvents().QueueSpecialGiftsAddedEvent(gifts); }
};

class ProcessSpecialGiftAddedEventSystem final : public BaseProcessBoardEventSystem {
public:
    explicit ProcessSpecialGiftAddedEventSystem(const VisualServices& services)
        : BaseProcessBoardEventSystem(services, BoardEventType::SpecialGift) {}

private:
    void ProcessBoardEvent(GameEntity boardEvent) override {
        const Gifts gifts = boardEvent.specialGiftsAddedEventInfo().AddedSpecialGifts;
        for (const SpecialGiftModel& gift : *gifts) {
            // A gift whose piece isn't found is passed over, and the others still go through.
            if (const GameEntity piece = PieceExtensions::FindPiece(Context(), gift.PieceId, *this)) {
                MakeGift(piece, gift.SpecialPieceType);
            }
        }
    }

    /// The entity stays. Left without its view, it is given one from its new pool in the next step.
    void MakeGift(const GameEntity& piece, SpecialPieceType type) const {
        // The view is told to leave before its component is removed, because the instance is
        // reached through that component.
        if (piece.hasView()) {
            piece.view().Instance->Disappear();
            piece.RemoveView();
        }
        // The type and the flag come first, because the pool and the dispose effect are worked out
        // from the piece itself.
        piece.ReplaceSpecialPiece(type);
        piece.isSpecialGift(true);
        piece.ReplacePoolType(PoolExtensions::GetPoolType(piece, IsMyPlayerStart(Context())));
        piece.ReplaceDisposeVfx(VfxExtensions::GetDisposeVfxPoolType(GetEngine(), Context(), piece));

        // A piece that is about to fall already has the cell where its fall ends.
        if (piece.hasFallPath()) piece.RemoveFallPath();
        // A piece without a cell, as a combo leaves its pair, keeps the position it has.
        if (!piece.hasPieceIndex()) return;
        // With the fall path gone, no tween would bring the piece here, so it is placed directly.
        piece.ReplacePosition(PositionHelper::GetPositionForPieceIndex(GetEngine(), piece.pieceIndex().Value));
    }
};

} // namespace

SpecialGiftSystems::SpecialGiftSystems(const VisualServices& services) {
    Add<QueueSpecialGiftAddedOnIncomingMessageSystem>(services);
    Add<ProcessSpecialGiftAddedEventSystem>(services);
}

} // namespace Game::Gameplay
