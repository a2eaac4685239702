/*
 * Waits two frames, then hands the player's trophies to the number and to the bars.
 */
#include "client/ladder/screen/ladder_loading_bar_mediator.h"

#include "client/net/economy/i_economy_service.h"
#include "platform/engine/task/waits.h"

namespace Game::Ladder {

Task LadderLoadingBarMediator::InitializeLoadingBar(LadderTrack track, int rank) {
    constexpr int FramesToSettle = 2;
    co_await Frames(FramesToSettle);

    // Read once and after the wait, so that the number and the light bar show the same amount.
    const int trophy = GetService<Gameplay::IEconomyService>().GetTrophyAmount();
    _trophyBarViewController->UpdateTrophyAmount(trophy);
    _ladderLoadingBarViewController->Initialize(track, trophy, rank, GetService<IPersistenceService>());
}

} // namespace Game::Ladder
