/*
 * Answers whether an item may be played right now, and which piece it was aimed at, by reading the
 * context and logging refusals.
 */
#include "shared/board/interaction/item_use.h"

#include "shared/flow/players/player_extensions.h"

namespace ZQ::Tessaro::SharedSimulation {

bool MayUseItemNow(const SimulationServices& services, const std::string& playerId, std::string_view item) {
    if (!services.Context.isCurrentPlayer()) {
        services.Logger.Error("Can't find current player, cancelling {} use.", item);
        return false;
    }
    // Asked only once a current player is known to exist, so that having none is logged as its own
    // case.
    if (!IsCurrentPlayer(services.Context, playerId)) {
        services.Logger.Error("Current player isn't {} canceling {} use.", playerId, item);
        return false;
    }
    if (services.Context.hasMatchChain()) {
        services.Logger.Error("Can't use {} while match chain is active!", item);
        return false;
    }
    return true;
}

bool HasServerClosedTurn(const SimulationServices& services) {
    if (services.IsServer) return false;

    ServerContext& context = services.Context;
    const ServerEntity player = context.currentPlayerEntity();
    // A finished turn counts only with no moves remaining: at 1 the turn still stands open here,
    // at 0 it is closed.
    const bool isOutOfMoves = context.hasTurnFinished() && player && player.remainingMove().Value == 0;
    // A timeout already marked for disposal no longer closes the turn.
    const ServerEntity timeout = context.roundTimeoutEntity();
    return isOutOfMoves || (timeout && !timeout.isMarkedForDispose());
}

int GetUsedPieceId(const ServerContext& context, PieceIndex cell) {
    constexpr int NoPieceId = -1;
    const ServerEntity piece = context.GetEntityWithPieceIndex(cell);
    return piece ? piece.pieceId().Value : NoPieceId;
}

} // namespace ZQ::Tessaro::SharedSimulation
