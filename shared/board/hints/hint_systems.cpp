/*
 * Answers a request for a possible move with a single message, searching first with the colour
 * from the request and then, if that finds nothing, without one.
 */
#include "shared/board/hints/hint_systems.h"

#include "shared/board/geometry/board_extensions.h"
#include "shared/flow/move_finder/move_finder_service.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

/// Prefers the colour asked for, and answers even when there is no move.
class SendPotentialMoveOnIncomingPotentialMatchRequestMessageSystem final
    : public MessageRule<GameplayMessageType::PotentialMoveRequest> {
public:
    using Rule::Rule;

private:
    void ProcessIncomingMessage(const Payload& color) override {
        std::optional<PotentialMoveModel> move = Services().MoveFinder.GetPotentialMove(Context(), color);
        // The second search runs only if a colour was given.
        if (!move && color) {
            Log().Error("Can't find specific color move for bot {}", *color);
            move = Services().MoveFinder.GetPotentialMove(Context());
        }
        if (!move) {
            // Reached only when the fallback has failed too or did not apply; the board is logged
            // to show the position.
            Log().Error("Can't find move for potential move request!");
            Log().LogError(GetBoardString(Context()));
        }
        // The move may be empty, so a receiver has to check it.
        Raise<GameplayMessageType::PotentialMoveFound>(move);
    }
};

} // namespace

HintSystems::HintSystems(const SimulationServices& services) {
    Add<SendPotentialMoveOnIncomingPotentialMatchRequestMessageSystem>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
