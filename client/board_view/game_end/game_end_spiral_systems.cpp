/*
 * Recolours the pieces on the board when the game finishes, as a wave that follows the spiral of
 * cells. The finish event decides the one colour for all of them, the walk along the spiral gives
 * each piece its delay, and `Turn` writes both to the entity as components.
 */
#include "client/board_view/game_end/game_end_spiral_systems.h"

#include "client/board_view/game_end/spiral.h"
#include "client/board_view/pieces/piece_extensions.h"
#include "client/board_view/saturation/board_saturation.h"
#include "client/match/simulation/visual_system.h"
#include "shared/state/game/game_definition_model.h"
#include "shared/state/game/game_result_model.h"

namespace Game::Gameplay {
namespace {

constexpr float SecondsPerCell = 0.02f;

class ChangeAllPieceColorsOnGameEndSystem final : public BaseProcessBoardEventSystem {
public:
    explicit ChangeAllPieceColorsOnGameEndSystem(const VisualServices& services)
        : BaseProcessBoardEventSystem(services, BoardEventType::GameFinish) {}

private:
    void ProcessBoardEvent(GameEntity boardEvent) override {
        const std::optional<Guid> winnerId = boardEvent.gameFinishEventInfo().GameResult->WinnerId;
        // A game without a winner counts as not won and turns the board red. The test also keeps
        // an empty id from being read.
        const bool hasWon = winnerId && Context().GetEntityWithPlayer(winnerId->ToString()).isMyPlayer();
        const PieceColor color =
            PieceExtensions::GetNormalPieceColorFromVisualColor(Context(), hasWon ? PieceColor::Blue : PieceColor::Red);

        const GameDefinitionModel& game = Services().GameDefinition;
        float step = 0;
        for (const PieceIndex cell : GetSpiralPieceIndices(game.BoardWidth, game.BoardHeight)) {
            if (const GameEntity piece = Context().GetEntityWithPieceIndex(cell))
                Turn(piece, color, step * SecondsPerCell);
            // Empty cells count too, so a gap doesn't hurry the wave: the cell at step 10 starts
            // after 10 * 0.02 = 0.2 seconds, however many pieces came before it.
            ++step;
        }
    }

    void Turn(const GameEntity& piece, PieceColor color, float delay) const {
        if (piece.hasSpecialPiece()) piece.RemoveSpecialPiece();
        piece.isSpecialGift(false);
        piece.isGameEndAnimationPiece(true);
        piece.ReplaceSaturation(TurnSaturation(GetEngine(), true));
        piece.ReplaceDelay(delay);
        // The colour comes last, so whatever reacts to it finds the delay and the saturation
        // already set.
        piece.ReplacePiece(color);
    }
};

} // namespace

GameEndSpiralSystems::GameEndSpiralSystems(const VisualServices& services) {
    Add<ChangeAllPieceColorsOnGameEndSystem>(services);
}

} // namespace Game::Gameplay
