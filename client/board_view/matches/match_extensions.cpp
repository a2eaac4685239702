/*
 * Tells what set off a group by looking at which alternative its CreationInfo holds, and derives
 * from that the wait before its pieces go.
 */
#include "client/board_view/matches/match_extensions.h"

#include "client/app/data/booster_vfx_variables.h"
#include "client/app/data/vfx_variables.h"
#include "shared/state/match/match_group_model.h"

namespace Game::Gameplay {

bool MatchExtensions::IsHammerBlow(const MatchGroupModel& group) {
    const auto* tool = std::get_if<ToolMatchCreationInfo>(&group.CreationInfo);
    return tool && tool->ToolType == ToolType::Hammer;
}

const BoosterMatchCreationInfo* MatchExtensions::FindBoosterUse(const MatchGroupModel& group) {
    return std::get_if<BoosterMatchCreationInfo>(&group.CreationInfo);
}

bool MatchExtensions::IsMadeBy(const MatchGroupModel& group, BoosterType booster) {
    const auto* use = FindBoosterUse(group);
    return use && use->BoosterType == booster;
}

float MatchExtensions::GetBaseDelayForMatchGroup(Engine& engine, const MatchGroupModel& group) {
    // A hammer blow is a tool use, not a booster use, so it has its own delay. A group made by
    // neither, such as a swipe, waits 0 seconds.
    if (IsHammerBlow(group)) return Containers::VfxVariables::Instance(engine).HammerPieceDisposeDelay;

    const auto* use = FindBoosterUse(group);
    return use ? Containers::BoosterVfxVariables::Instance(engine).GetBoosterDisposeDelay(use->BoosterType) : 0;
}

void MatchExtensions::NoteCause(const GameEntity& piece, const MatchGroupModel& group) {
    piece.ReplacePieceDisposeBy(TypeOf(group.CreationInfo), TypeOf(group.ChainCreationInfo));
}

// PreparePieceForDispose stores disposeIndex before it removes pieceIndex, so a doomed piece still
// has a cell here. The piece must have one of the two.
PieceIndex MatchExtensions::GetCell(const GameEntity& piece) {
    return piece.hasPieceIndex() ? piece.pieceIndex().Value : piece.disposeIndex().Value;
}

} // namespace Game::Gameplay
