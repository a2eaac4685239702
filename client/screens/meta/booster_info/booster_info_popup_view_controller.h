#pragma once

#include "client/app/localization/extruded_text_view_controller.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/controls/scene_action.h"
#include "platform/engine/ui/text.h"
#include "shared/state/boosters/booster_model.h"

namespace Game::Screens {

/// The panel that describes a booster and slides over the cards. Scenes bind its action `ClosePopup`.
class BoosterInfoPopupViewController final : public MonoEventLayer, public IActionSource {
public:
    /// What stands in the place of the price.
    enum class Controls { Shown, NotEnoughGold, Buying, Bought, Failed };

    void Describe(const BoosterModel& booster, int price);
    void ShowControls(Controls controls);
    /// Also reports the press.
    void ShowBuying();

    void OpenPopup();
    /// Does nothing unless it is open.
    void ClosePopup();

    std::function<void()> FindAction(std::string_view name) override;

private:
    void OnClosed();
    bool IsTutorialWaitingForChoice() const;

    RECORD(BoosterInfoPopupViewController, Component);
    FIELD(Handle<SceneObject>, _panel);
    FIELD(Handle<SceneObject>, _closeBackground);
    FIELD(Handle<Localization::ExtrudedTextViewController>, _title);
    FIELD(Handle<Text>, _descriptionText);
    FIELD(Handle<Text>, _priceText);
    FIELD(Handle<Text>, _notEnoughPriceText);
    FIELD(Handle<SceneObject>, _activePriceButton);
    FIELD(Handle<SceneObject>, _passivePriceButton);
    FIELD(Handle<SceneObject>, _loadingIcon);
    FIELD(Handle<SceneObject>, _okIcon);
    FIELD(Handle<Text>, _buyingText);

    Tween _slide;
};

} // namespace Game::Screens
