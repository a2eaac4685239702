/*
 * Tests a swap request against the context and returns the text for the first condition that
 * fails, or nothing when all hold. Two of the tests are skipped for certain senders.
 */
#include "shared/board/switching/switch_refusal.h"

#include <cstdlib>

#include "shared/state/switch/switch_attempt_model.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

bool AreNeighbouringPieces(const ServerContext& context, PieceIndex source, PieceIndex destination) {
    if (!context.GetEntityWithPieceIndex(source) || !context.GetEntityWithPieceIndex(destination)) return false;

    // The step is counted along both axes, so diagonals fail. From (2,3) to (3,3) the sum is 1 and
    // passes; to (3,4) it is 1 + 1 = 2, and a cell paired with itself gives 0.
    const PieceIndex step = destination - source;
    return std::abs(step.X) + std::abs(step.Y) == 1;
}

} // namespace

std::optional<std::string> GetSwitchRefusal(const ServerContext& context, const SwitchAttemptModel& request,
                                            SwitchSender sender) {
    const auto because = [&](std::string_view reason) {
        return fmt::format("{}, ignoring switch attempt for {}->{}", reason, request.SourceIndex,
                           request.DestinationIndex);
    };

    if (context.isDisableInteraction()) return because("Interaction is disabled");

    const ServerEntity player = context.currentPlayerEntity();
    if (!player || player.player().PlayerId != request.PlayerId) {
        return because(fmt::format("Player {} is not the current player", request.PlayerId.value_or("")));
    }
    // A bot's attempt is already in the context when it is checked, so without this exception it
    // would be refused because of itself.
    if (sender != SwitchSender::Bot && context.hasSwitchAttempt()) {
        return "A switch attempt is already present. Canceling this one.";
    }
    if (context.hasMatchChain()) return because("A match chain is active");

    // The server's turn runs longer than a follower's, so it may rightly relay a swap after the time-out here.
    if (sender != SwitchSender::Server && player.remainingMove().Value <= 0) {
        return because(fmt::format("Player {} has no move left", player.player().PlayerId));
    }
    if (!AreNeighbouringPieces(context, request.SourceIndex, request.DestinationIndex)) {
        return because("The cells do not hold neighbouring pieces");
    }
    return std::nullopt;
}

} // namespace ZQ::Tessaro::SharedSimulation
