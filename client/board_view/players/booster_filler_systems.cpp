/*
 * Picks out, among the pieces that are being disposed of, those that count towards a booster. A
 * piece qualifies if a player destroyed it, if it has the colour which that player collects, and
 * if it was not a booster that took it.
 */
#include "client/board_view/players/booster_filler_systems.h"

#include "client/match/simulation/visual_system.h"

namespace Game::Gameplay {
namespace {

class MarkBoosterFillerPieces final : public ReactiveSystem {
public:
    explicit MarkBoosterFillerPieces(const VisualServices& services)
        : ReactiveSystem(services, Added(GameMatcher::AllOf(GameMatcher::Piece(), GameMatcher::Dispose()))) {}

private:
    bool Filter(GameEntity entity) override { return entity.hasPiece() && entity.hasDestroyedByPlayer(); }

    void Execute(Entities pieces) override {
        for (const GameEntity& piece : pieces) {
            if (!IsTakenByBooster(piece) && HasDestroyersColor(piece)) piece.isBoosterFillerPiece(true);
        }
    }

    // A piece that carries no `PieceDisposeBy` counts as not taken by a booster.
    static bool IsTakenByBooster(const GameEntity& piece) {
        return piece.hasPieceDisposeBy() && piece.pieceDisposeBy().MatchChainCreationType == MatchCreationType::Booster;
    }

    bool HasDestroyersColor(const GameEntity& piece) const {
        const GameEntity destroyer = Context().GetEntityWithPlayer(piece.destroyedByPlayer().Value);
        // Both are colours of the rules, not shown ones, so the exchange of red and blue on one
        // player's screen does not affect the result. A destroyer without an entity gives false.
        return destroyer && destroyer.boosterCollectionColor().Color == piece.piece().Color;
    }
};

} // namespace

BoosterFillerSystems::BoosterFillerSystems(const VisualServices& services) {
    Add<MarkBoosterFillerPieces>(services);
}

} // namespace Game::Gameplay
