#pragma once

#include "client/board_view/flyers/sided_flyer_view_controller.h"
#include "platform/engine/task/task.h"

namespace Game::Gameplay {

class IMoveCountView;

/// An extra move, which shows itself on the board and then flies to its slot.
class ExtraMoveBallViewController final : public SidedFlyerViewController {
public:
    void InitializeView(Contexts& contexts, GameEntity entity) override;

private:
    Task Fly(Handle<IMoveCountView> counter);

    RECORD(ExtraMoveBallViewController, SidedFlyerViewController);
};

} // namespace Game::Gameplay
