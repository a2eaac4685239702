#pragma once

#include "client/screens/meta/win_streak/home_on_fire_bar_view_controller.h"

namespace Game::Screens {

/// Reads the win streak once a visit, counts its time down, and has it explained the first time that it catches fire.
class HomeOnFireBarMediator final : public BaseMediator {
    void OnEnable() override;
    void OnFrame() override;

    bool IsPopupDue() const;

    RECORD(HomeOnFireBarMediator, BaseMediator);
    FIELD(Handle<HomeOnFireBarViewController>, _viewController);

    Network::OnFireUserDataStruct _streak;
};

} // namespace Game::Screens
