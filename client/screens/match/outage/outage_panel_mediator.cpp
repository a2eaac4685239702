/*
 * Runs the countdown that the outage panels share. A derived class subscribes to its events and
 * starts or stops counting; OnFrame then spends the time, updates the text and calls OnExpired
 * when none is left. The view is looked up on the mediator's own object.
 */
#include "client/screens/match/outage/outage_panel_mediator.h"

#include <cmath>

#include "client/app/localization/i_localization_service.h"
#include "client/app/names/event_names.h"
#include "client/match/definition/i_game_definition_service.h"
#include "client/services/analytics/i_analytics_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/scene_object.h"

namespace Game::Screens {

void OutagePanelMediator::OnCreate() {
    const auto& localization = GetService<Localization::ILocalizationService>();
    _titleString = localization.GetWord(_titleKey);
    _secondStrings = localization.GetWord("Sec");
    // StartRedirectProcedure is virtual, so a click reaches the derived class's version where
    // there is one.
    View().RedirectButton().Clicked.Connect(*this, &OutagePanelMediator::StartRedirectProcedure);
}

void OutagePanelMediator::OnEnable() {
    if (!GetService<Gameplay::IGameDefinitionService>().IsSinglePlayerGame()) SubscribeToOutages();
}

void OutagePanelMediator::OnFrame() {
    if (!_isCounting) return;
    // Tested before the time is spent: with 0.01 s left and a frame of 0.02 s, this frame still
    // shows 0 and the next one expires. It repeats each frame until OnExpired stops the counting.
    if (_remainingTime <= 0) return OnExpired();

    _remainingTime -= GetEngine().Time().Delta(Timeline::Scaled);
    View().UpdateTexts(
        fmt::format("{}{}{}", CountdownTitle(), static_cast<int>(std::abs(_remainingTime)), _secondStrings));
}

void OutagePanelMediator::StartRedirectProcedure() {
    Fire(EventNames::OpenHomeScreen);
}

OutagePanelViewController& OutagePanelMediator::View() const {
    return Object().Get<OutagePanelViewController>();
}

void OutagePanelMediator::ReportPanel(std::string_view screenName) const {
    GetService<Analytics::IAnalyticsService>().SendScreenEvent(screenName, Analytics::AnalyticsConstants::GameScreen);
}

} // namespace Game::Screens
