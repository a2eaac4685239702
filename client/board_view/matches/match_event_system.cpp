/*
 * Gives the systems for match events their common steps: looking up pieces by id, filtering them,
 * and marking them as destroyed. A subclass chooses its groups in Shows and stages them in Show,
 * which ProcessBoardEvent calls with the group of the event. The lookups work on the board as it
 * is at that moment, so an id in the group may no longer lead to a piece.
 */
#include "client/board_view/matches/match_event_system.h"

#include "client/board_view/geometry/position_helper.h"
#include "client/board_view/matches/match_extensions.h"
#include "client/board_view/pieces/dispose_delays.h"
#include "client/board_view/pieces/piece_extensions.h"

namespace Game::Gameplay {

const Containers::VfxVariables& MatchEventSystem::Timings() const {
    return Containers::VfxVariables::Instance(GetEngine());
}

GameEntity MatchEventSystem::FindPiece(int id) const {
    return PieceExtensions::FindPiece(Context(), id, *this);
}

std::vector<GameEntity> MatchEventSystem::FindPieces(std::span<const int> ids) const {
    std::vector<GameEntity> pieces;
    for (const int id : ids) {
        // The result can be shorter than the ids, so positions in the two lists need not match.
        if (const GameEntity piece = FindPiece(id)) pieces.push_back(piece);
    }
    return pieces;
}

GameEntity MatchEventSystem::FindFirstPiece(const MatchModel& match) const {
    return match.PieceIds.empty() ? GameEntity() : FindPiece(match.PieceIds.front());
}

std::vector<GameEntity> MatchEventSystem::FindPlainPieces(std::span<const int> ids) const {
    std::vector<GameEntity> pieces = FindPieces(ids);
    std::erase_if(pieces, [](const GameEntity& piece) { return piece.hasSpecialPiece(); });
    return pieces;
}

Vector2 MatchEventSystem::PositionOf(PieceIndex cell) const {
    return PositionHelper::GetPositionForPieceIndex(GetEngine(), cell);
}

// Dooming a piece again adds its delay once more, since PreparePieceForDispose sums it.
void MatchEventSystem::Doom(const GameEntity& piece, const MatchGroupModel& group, const std::string& playerId,
                            float delay, int order) const {
    PieceExtensions::PreparePieceForDispose(GetEngine(), piece, playerId, order, delay);
    MatchExtensions::NoteCause(piece, group);
}

void MatchEventSystem::ProcessBoardEvent(GameEntity boardEvent) {
    // Held here, since a listener to what is shown may end the event.
    const SharedModel<MatchGroupModel> group = boardEvent.matchEventInfo().Value;
    Show(*group);
}

} // namespace Game::Gameplay
