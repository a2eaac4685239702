/*
 * Closes the gaps in each column, fills what stays empty and reports both moves together. Control
 * passes through the context: ApplyGravity starts the fall, which sets WaitingForFill; Fill starts
 * the refill, which clears that flag and sets ApplyGravity again. A moved or new piece carries a
 * FallPath, which the last two rules send and then remove.
 */
#include "shared/board/gravity/gravity_systems.h"

#include "shared/board/geometry/board_extensions.h"
#include "shared/board/pieces/piece_colors.h"
#include "shared/board/pieces/piece_creation_service.h"
#include "shared/state/board/gravity_model.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

class ApplyGravitySystem final : public ReactiveRule {
public:
    explicit ApplyGravitySystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::ApplyGravity())) {}

private:
    void Execute(Entities) override {
        if (!IsBoardFull(Context())) {
            for (int x = 0; x < GetBoardWidth(Context()); ++x) CloseGaps(x);
        }
        // Both flags change even when the board is full and nothing fell, so the cycle goes on to
        // the refill.
        Context().isApplyGravity(false);
        Context().isWaitingForFill(true);
    }

    // Walks upwards, with landingRow counting the pieces met so far, so the target cell has been
    // vacated or was empty. With pieces in rows 0, 2 and 4, the first stays, the second falls to
    // row 1 with order 0 and the third to row 2 with order 1.
    void CloseGaps(int x) const {
        int landingRow = 0;
        int verticalOrder = 0;
        for (int y = 0; y < GetBoardHeight(Context()); ++y) {
            const ServerEntity piece = Context().GetEntityWithPieceIndex({x, y});
            if (!piece) continue;

            if (y > landingRow) {
                piece.ReplaceFallPath({x, y}, {x, landingRow}, verticalOrder++);
                piece.ReplacePieceIndex({x, landingRow});
            }
            ++landingRow;
        }
    }
};

/// Draws the new pieces column after column, each from the bottom up.
class FillPiecesSystem final : public ReactiveRule {
public:
    explicit FillPiecesSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::Fill())) {}

private:
    void Execute(Entities) override {
        if (!IsBoardFull(Context())) {
            for (int x = 0; x < GetBoardWidth(Context()); ++x) FillColumn(x);
        }
        Context().isWaitingForFill(false);

        // So gravity runs in every tick from the first refill on, and pieces fall a tick sooner than before it.
        // Results depend on both timings.
        Context().isApplyGravity(true);
    }

    void FillColumn(int x) const {
        const int height = GetBoardHeight(Context());
        int entryRow = height;
        int verticalOrder = 0;
        for (int y = 0; y < height; ++y) {
            const ServerEntity piece = Context().GetEntityWithPieceIndex({x, y});
            // New pieces continue the order of those that fell in this column, as long as their
            // paths are still attached. In a column of height 5 with two fallen pieces of order 0
            // and 1, the new ones enter from rows 5 and 6 with order 2 and 3.
            if (piece.hasFallPath()) verticalOrder = piece.fallPath().VerticalOrder + 1;
            if (piece) continue;

            const PieceColor color = GetRandomPieceColor(Random(), Services().ExcludedColors);
            const ServerEntity newPiece = Services().PieceCreation.CreatePiece(Context(), color, {x, y});
            newPiece.AddFallPath({x, entryRow++}, {x, y}, verticalOrder++);
        }
    }
};

class SendGravityInfoSystem final : public ReactiveRule {
public:
    explicit SendGravityInfoSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::FallPath())) {}

private:
    void Execute(Entities pieces) override {
        GravityModel gravity;
        for (const ServerEntity& piece : pieces) {
            const int id = piece.pieceId().Value;
            const auto& [from, to, order] = piece.fallPath();
            // New pieces start at or above the board's height, so an origin off the board tells
            // them from fallen ones.
            if (IsOnBoard(Context(), from)) {
                gravity.FallingPieces.push_back({id, from, to, order});
            } else {
                gravity.FilledPieces.push_back({id, piece.piece().Color, from, to, order});
            }
        }
        Raise<GameplayMessageType::GravityApplied>(std::move(gravity));
    }
};

// Has to follow SendGravityInfoSystem, which reads the paths. A path left behind would also shift
// the order that FillColumn continues from.
class RemoveFallPathsSystem final : public ReactiveRule {
public:
    explicit RemoveFallPathsSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::FallPath())) {}

private:
    void Execute(Entities pieces) override {
        for (const ServerEntity& piece : pieces) piece.RemoveFallPath();
    }
};

} // namespace

GravitySystems::GravitySystems(const SimulationServices& services) {
    Add<ApplyGravitySystem>(services);
    Add<FillPiecesSystem>(services);
    Add<SendGravityInfoSystem>(services);
    Add<RemoveFallPathsSystem>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
