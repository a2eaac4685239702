#pragma once

#include <vector>

#include "client/screens/meta/booster_info/booster_info_popup_card_view_controller.h"
#include "client/screens/meta/booster_info/booster_info_popup_view_controller.h"
#include "platform/engine/task/task.h"
#include "platform/engine/ui/controls/button.h"

namespace Game::Screens {

/// Sells a pack of the booster that a card asks about.
class BoosterInfoPopupMediator final : public BaseMediator {
    void OnEnable() override;
    void OnDisable() override;
    void OnOpenRequested(const Payload& event);
    void Offer(BoosterType type);
    void Buy();
    Task ShowOutcome(bool isBought);

    RECORD(BoosterInfoPopupMediator, BaseMediator);
    FIELD(Handle<BoosterInfoPopupViewController>, _view);
    FIELD(std::vector<Handle<BoosterInfoPopupCardViewController>>, _cards);
    FIELD(Handle<Button>, _buyButton);

    BoosterType _boosterType{};
    /// From the press until the outcome has been shown.
    bool _isBuying = false;
};

} // namespace Game::Screens
