/*
 * Runs the panel in which a name is typed or drawn, and then committed. The footer follows the
 * state of the input: a disabled button, a commit button, or a status text once the name is sent.
 * Committing merely fires an event; the outcome comes back through ShowSaved or ShowError. Open
 * and Close move the same popup, so each has to reckon with a slide that the other has started.
 */
#include "client/screens/meta/change_name/change_name_popup_view_controller.h"

#include "client/app/localization/i_localization_service.h"
#include "client/app/names/event_names.h"
#include "client/screens/meta/change_name/change_name_events.h"
#include "client/screens/meta/change_name/change_name_extension.h"
#include "client/screens/meta/widgets/panel_slide.h"
#include "client/services/analytics/i_analytics_service.h"
#include "client/services/analytics/screen_visit.h"
#include "platform/core/text.h"
#include "platform/engine/task/waits.h"
#include "platform/engine/tween/tweens.h"
#include "shared/state/user/display_name.h"

namespace Game::Screens {
namespace {

using Localization::ILocalizationService;

constexpr std::string_view SavingIcon = R"(<sprite="changeNameIcons" index="0">)";
constexpr std::string_view SavedIcon = R"(<sprite="changeNameIcons" index="1">)";

constexpr auto RandomNameCooldown = 1500ms;
constexpr float CooldownAlpha = 0.25f;
constexpr float CooldownFadeDuration = 0.01f;

} // namespace

void ChangeNamePopupViewController::OnCreate() {
    _closeButton->Clicked.Connect(*this, &ChangeNamePopupViewController::Close);
    // Commit is withdrawn while the field is being edited, so a half-typed name cannot be sent.
    _inputField->Selected.Connect(*this, [this] { ShowFooter(Footer::DisabledButton); });
    _inputField->EditEnded.Connect(*this, &ChangeNamePopupViewController::OnEditEnded);
    _activeButton->Clicked.Connect(*this, &ChangeNamePopupViewController::Commit);
    _getRandomNameButton->Clicked.Connect(*this, [this] { DrawRandomName(); });
}

Task ChangeNamePopupViewController::Open(std::string currentName) {
    // A slide left over from closing would otherwise pull against the one that opens the panel.
    KillTweens(_popup);
    _popup->SetActive(true);
    _shadowBg->FadeIn();
    ShowFooter(Footer::DisabledButton);
    _inputField->SetText(currentName);

    co_await NextFrame();
    SlideIn(*_popup, _popupMoveUpDuration);
    Analytics::SendScreenVisit(*this, "ChangeNameScreen");
}

void ChangeNamePopupViewController::Close() {
    // A second click during the slide ends here, and so does a delayed close that comes after the
    // player has closed the panel by hand.
    if (!_popup->IsActive() || IsTweening(_popup)) return;

    SlideOut(*_popup, _panelMoveDownPosition, _popupMoveDownDuration).OwnedBy(*this).OnComplete([this] {
        // The dimmer begins to fade when the panel has finished its slide, not along with it.
        _shadowBg->FadeOut();
    });
    ReportClick("ChangeNameCloseButton");
}

void ChangeNamePopupViewController::ShowSaved() {
    ShowStatus(SavedIcon, "SAVED");
}

void ChangeNamePopupViewController::ShowError() {
    // With no icon, the localized word stands alone.
    ShowStatus({}, "Error");
}

// An unfit name changes nothing, so the disabled button that came up on selecting the field stays.
void ChangeNamePopupViewController::OnEditEnded(const std::string& name) {
    // The server judges the name so too, once the blanks at either end are gone; one that it would refuse is not
    // offered.
    if (IsFitName(Platform::Trim(name))) ShowFooter(Footer::CommitButton);
}

void ChangeNamePopupViewController::Commit() {
    // Shown before the event is fired, so it cannot overwrite the result of a handler that answers
    // at once. It also replaces the commit button, so the same name is not sent twice.
    ShowStatus(SavingIcon, "SAVING");
    Fire(EventNames::ChangeNameButtonClicked, ChangeNameRequestEvent{_inputField->GetText()});
    ReportClick("ChangeNameOkayButton");
}

Task ChangeNamePopupViewController::DrawRandomName() {
    const auto language = GetService<ILocalizationService>().GetLanguage();
    _inputField->SetText(ChangeNameExtension::GetRandomName(GetEngine(), language));
    // A drawn name can be committed at once, without an edit of the field.
    ShowFooter(Footer::CommitButton);

    // Stays off for the 1.5 seconds of the cooldown, while its text and the dice are dimmed to a
    // quarter of their opacity.
    _getRandomNameButton->SetInteractable(false);
    TweenAlpha(_randomNameButtonText, CooldownAlpha, CooldownFadeDuration);
    TweenAlpha(_diceImage, CooldownAlpha, CooldownFadeDuration);
    co_await Delay(RandomNameCooldown);

    _randomNameButtonText->SetAlpha(1);
    _diceImage->SetAlpha(1);
    _getRandomNameButton->SetInteractable(true);
    ReportClick("RandomNameClicked");
}

// Sets all three parts on every call, so exactly one is switched on, whatever was shown before.
void ChangeNamePopupViewController::ShowFooter(Footer footer) {
    _deActiveButtonObject->SetActive(footer == Footer::DisabledButton);
    _activeButton->Object().SetActive(footer == Footer::CommitButton);
    _savingText->Object().SetActive(footer == Footer::SavingText);
}

void ChangeNamePopupViewController::ShowStatus(std::string_view icon, std::string_view key) {
    _savingText->SetText(fmt::format("{}{}", icon, GetService<ILocalizationService>().GetWord(key)));
    ShowFooter(Footer::SavingText);
}

void ChangeNamePopupViewController::ReportClick(std::string_view button) const {
    GetService<Analytics::IAnalyticsService>().SendUIClickEvent(button, "NameChangeScreen");
}

} // namespace Game::Screens
