#pragma once

#include "client/framework/view/base_mediator.h"
#include "client/ladder/screen/ladder_loading_bar_view_controller.h"
#include "client/screens/meta/top_bar/top_bar_trophy_view_controller.h"
#include "platform/engine/task/task.h"

namespace Game::Ladder {

/// Shows the player's trophies, on the track and as a number.
class LadderLoadingBarMediator final : public BaseMediator {
public:
    Task InitializeLoadingBar(LadderTrack track, int rank);

private:
    RECORD(LadderLoadingBarMediator, BaseMediator);
    FIELD(Handle<LadderLoadingBarViewController>, _ladderLoadingBarViewController);
    FIELD(Handle<Screens::TopBarTrophyViewController>, _trophyBarViewController);
};

} // namespace Game::Ladder
