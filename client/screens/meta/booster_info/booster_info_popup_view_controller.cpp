/*
 * Fills the popup's texts, swaps what stands in the place of the price, and slides the panel in
 * and out. One tween serves both directions, so each slide kills the one before it.
 * `_closeBackground` doubles as the open flag: it goes off as soon as closing begins, while the
 * panel stays active until the slide has ended. Opening hides the tutorial finger and the end of
 * closing shows it again, both only while the tutorial waits for a booster to be chosen.
 */
#include "client/screens/meta/booster_info/booster_info_popup_view_controller.h"

#include "client/app/localization/i_localization_service.h"
#include "client/app/names/event_names.h"
#include "client/screens/meta/booster_shop/booster_looks.h"
#include "client/screens/meta/booster_shop/price_tag.h"
#include "client/services/analytics/i_analytics_service.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/tween/tweens.h"

namespace Game::Screens {
namespace {

using Controls = BoosterInfoPopupViewController::Controls;

constexpr std::string_view BoosterInfoScreen = "BoosterInfoScreen";
constexpr std::string_view BoosterInfoBuyButton = "BoosterInfoBuyButton";
constexpr std::string_view BoosterInfoCloseButton = "BoosterInfoCloseButton";

// The anchored height of the closed panel. The open one rests at 0.
constexpr float HiddenHeight = -2500;
constexpr float OpeningDuration = 0.75f;
constexpr float ClosingDuration = 0.5f;

// The text that accompanies a purchase. Shown and NotEnoughGold have none, since a price is
// displayed there instead.
std::optional<std::string> StatusKey(Controls controls) {
    if (controls == Controls::Buying) return "BuyingBooster";
    if (controls == Controls::Bought) return "BuyingBoosterSuccess";
    if (controls == Controls::Failed) return "Error";
    return std::nullopt;
}

} // namespace

void BoosterInfoPopupViewController::Describe(const BoosterModel& booster, int price) {
    _title->UpdateText(GetService<Localization::ILocalizationService>().GetWord(BoosterNameKey(booster)));
    _descriptionText->SetKey(BoosterDescriptionKey(booster));
    _priceText->SetText(PriceTag(price));
    _notEnoughPriceText->SetText(UnaffordablePriceTag(price));
}

// Sets all four objects on each call, so no earlier state has to be undone and at most one of them
// is active. Failed activates none, which leaves the status text as its only sign.
void BoosterInfoPopupViewController::ShowControls(Controls controls) {
    _activePriceButton->SetActive(controls == Controls::Shown);
    _passivePriceButton->SetActive(controls == Controls::NotEnoughGold);
    _loadingIcon->SetActive(controls == Controls::Buying);
    _okIcon->SetActive(controls == Controls::Bought);

    const auto status = StatusKey(controls);
    _buyingText->Object().SetActive(status.has_value());
    // A hidden text keeps its last key, as there is no new one to give it.
    if (status) _buyingText->SetKey(*status);
}

void BoosterInfoPopupViewController::ShowBuying() {
    ShowControls(Controls::Buying);
    GetService<Analytics::IAnalyticsService>().SendUIClickEvent(BoosterInfoBuyButton, BoosterInfoScreen);
}

void BoosterInfoPopupViewController::OpenPopup() {
    _panel->SetActive(true);
    _closeBackground->SetActive(true);
    _slide.Kill();
    _slide = TweenAnchoredY(_panel, 0, OpeningDuration).Ease(Ease::OutBack);
    if (IsTutorialWaitingForChoice()) Fire(EventNames::HideTutorialFinger);
}

void BoosterInfoPopupViewController::ClosePopup() {
    // The mediator and the scene's action can both ask to close. A second call while the panel
    // slides out ends here, so it neither restarts the slide nor reports another click.
    if (!_closeBackground->IsActive()) return;
    _closeBackground->SetActive(false);
    GetService<Analytics::IAnalyticsService>().SendUIClickEvent(BoosterInfoCloseButton, BoosterInfoScreen);
    // Closing may begin while the panel is still sliding in, and two tweens would then compete for
    // its height.
    _slide.Kill();
    _slide =
        TweenAnchoredY(_panel, HiddenHeight, ClosingDuration).Ease(Ease::InBack).OnComplete([this] { OnClosed(); });
}

void BoosterInfoPopupViewController::OnClosed() {
    if (IsTutorialWaitingForChoice()) Fire(EventNames::ShowTutorialFinger);
    // Comes only after the slide, as an inactive panel would vanish at once instead of moving out.
    _panel->SetActive(false);
}

bool BoosterInfoPopupViewController::IsTutorialWaitingForChoice() const {
    return GetService<Tutorial::IGameTutorialService>().AreRequirementsMet(Tutorial::Steps::ChooseBooster);
}

std::function<void()> BoosterInfoPopupViewController::FindAction(std::string_view name) {
    // Any other name gives an empty function. Calling that throws, so the caller has to test it
    // first.
    if (name == "ClosePopup") return [this] { ClosePopup(); };
    return {};
}

} // namespace Game::Screens
