/*
 * For a step made by a hammer blow, schedules the completion event and shows the swing over the
 * struck cell, both timed by HammerVfxDuration.
 */
#include "client/board_view/matches/hammer_vfx_systems.h"

#include "client/board_view/effects/vfx_extensions.h"
#include "client/board_view/matches/match_event_system.h"
#include "client/board_view/matches/match_extensions.h"
#include "client/match/delayed_events/delayed_events.h"
#include "client/match/tools/tool_events.h"
#include "shared/state/game/game_definition_model.h"

namespace Game::Gameplay {
namespace {

class SpawnVfxForHammerOnBoardEventActivateSystem final : public MatchEventSystem {
public:
    using MatchEventSystem::MatchEventSystem;

private:
    bool Shows(const MatchGroupModel& group) const override { return MatchExtensions::IsHammerBlow(group); }

    void Show(const MatchGroupModel& group) override {
        const float duration = Timings().HammerVfxDuration;
        // Scheduled before the piece is looked up, so the completion is announced even when the
        // match lists no piece or the board lacks it.
        CreateDelayedEvent(Context(), EventNames::HammerCompleted, HammerCompletedEvent{IsMyTurn(Context())}, duration);

        const GameEntity struck = group.Matches.empty() ? GameEntity() : FindFirstPiece(group.Matches.front());
        if (!struck) return;

        // It swings from the side on which there is room for it.
        const PieceIndex cell = MatchExtensions::GetCell(struck);
        // Compares the doubled column with the width. On a board 9 wide, column 5 gives 9 < 10 and
        // takes the left variant, while column 4 gives 9 < 8 and takes the other.
        const bool isFromLeft = Services().GameDefinition.BoardWidth < 2 * cell.X;
        VfxExtensions::CreateInstantVfxEntity(Context(), PositionOf(cell),
                                              isFromLeft ? PoolTypes::HammerVFXLeft : PoolTypes::HammerVFX, duration);
    }
};

} // namespace

HammerVfxSystems::HammerVfxSystems(const VisualServices& services) {
    Add<SpawnVfxForHammerOnBoardEventActivateSystem>(services);
}

} // namespace Game::Gameplay
