/*
 * Spawns one disc per round and passes each turn on to every disc, which picks its own look from
 * its number; this class decides only which disc is large.
 */
#include "client/screens/match/rounds/round_bar_view_controller.h"

#include "platform/engine/pool/object_pool.h"

namespace Game::Screens {

void RoundBarViewController::Initialize(int maxRounds) {
    // Rounds count from 1, so 3 gives discs 1, 2 and 3, and 0 gives none.
    for (int round = 1; round <= maxRounds; ++round) {
        auto& item = Spawn(_roundItemTemplate, &*_roundBarContainer).Get<RoundItemView>();
        item.SetText(round);
        _roundItemViews.emplace_back(item);
    }
}

void RoundBarViewController::UpdateRoundCount(bool isPlayerTurn, int currentRound, bool isNewRound) {
    for (const Handle<RoundItemView>& item : _roundItemViews) {
        item->ChangeTurn(isPlayerTurn, currentRound);
        // Within a round only the colours change; enlarging again would replay the growth.
        if (!isNewRound) continue;

        if (item->Round() == currentRound) {
            item->Enlarge();
        } else {
            item->Shrink();
        }
    }
}

void RoundBarViewController::UpdateRoundCountBySync(bool isPlayerTurn, int currentRound) {
    for (const Handle<RoundItemView>& item : _roundItemViews) {
        item->ChangeTurn(isPlayerTurn, currentRound);
        if (item->Round() == currentRound) {
            item->EnlargeSync();
        } else {
            item->ShrinkSync();
        }
    }
}

} // namespace Game::Screens
