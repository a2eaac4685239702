/*
 * Fills the board when its initial state arrives, by making a piece for each entry of the message.
 */
#include "client/board_view/pieces/initial_piece_systems.h"

#include "client/board_view/pieces/piece_extensions.h"
#include "client/match/simulation/visual_system.h"
#include "shared/state/board/initial_board_model.h"

namespace Game::Gameplay {
namespace {

class InitializePiecesOnBoardInitializationMessageSystem final
    : public BaseIncomingMessageReactiveSystem<GameplayMessageType::BoardInitialized> {
public:
    using VisualSystem::VisualSystem;

private:
    void ProcessIncomingMessage(const SharedModel<InitialBoardModel>& board) override {
        for (const PieceInfoModel& piece : board->Pieces) {
            // Uses the same GetNewPiece as the special pieces that matches leave, so a change
            // there affects both. An empty list makes no pieces.
            PieceExtensions::GetNewPiece(Context(), piece, *Services().Scene.PieceContainer);
        }
    }
};

} // namespace

InitialPieceSystems::InitialPieceSystems(const VisualServices& services) {
    Add<InitializePiecesOnBoardInitializationMessageSystem>(services);
}

} // namespace Game::Gameplay
