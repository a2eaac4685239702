/*
 * Builds the opening board in two initialize steps that share nothing but the entities in the
 * context. The first draws a colour for each cell until one makes no match, then creates the piece
 * there. The second collects the finished pieces into a single message, so it has to be listed
 * after the first.
 */
#include "shared/board/pieces/initial_board_systems.h"

#include "shared/board/geometry/board_extensions.h"
#include "shared/board/matches/match_checker_service.h"
#include "shared/board/pieces/piece_colors.h"
#include "shared/board/pieces/piece_creation_service.h"
#include "shared/board/pieces/piece_list.h"
#include "shared/state/board/initial_board_model.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

/// Fills column after column, each from the bottom up.
class CreateInitialPiecesSystem final : public InitializeRule {
public:
    using InitializeRule::InitializeRule;

    void Initialize() override {
        for (int x = 0; x < GetBoardWidth(Context()); ++x) {
            for (int y = 0; y < GetBoardHeight(Context()); ++y) {
                // The colour is settled before CreatePiece runs, so the match check sees the cell
                // while it is still without its piece.
                Services().PieceCreation.CreatePiece(Context(), DrawColorWithoutMatch({x, y}), {x, y});
            }
        }
        Log().Trace("Created initial pieces.");
    }

private:
    PieceColor DrawColorWithoutMatch(PieceIndex cell) const {
        // Each rejected colour costs a draw as well, so the number of draws depends on the board.
        // The loop ends only when a permitted colour fits the cell.
        while (true) {
            const PieceColor color = GetRandomPieceColor(Random(), Services().ExcludedColors);
            if (Services().MatchChecker.CanInitialPieceBePlacedWithoutMatch(Context(), cell, color)) return color;
        }
    }
};

class SendInitialPieceSystem final : public InitializeRule {
public:
    using InitializeRule::InitializeRule;

    void Initialize() override {
        Raise<GameplayMessageType::BoardInitialized>(InitialBoardModel{
            .BoardWidth = GetBoardWidth(Context()),
            .BoardHeight = GetBoardHeight(Context()),
            .Pieces = GetPieceInfosFromGroup(Context().GetGroup(ServerMatcher::Piece())),
        });
    }
};

} // namespace

InitialBoardSystems::InitialBoardSystems(const SimulationServices& services) {
    Add<CreateInitialPiecesSystem>(services);
    Add<SendInitialPieceSystem>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
