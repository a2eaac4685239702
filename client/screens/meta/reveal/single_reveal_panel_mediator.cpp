/*
 * Turns a reveal object into a card and an analytics report. Reveal sends the object to the Show
 * overload for its kind; the overload creates the card from a template, where the kind has one,
 * and then calls Report. The booster kinds share ShowBoosterCard, and differ in the amount and in
 * the names they report.
 */
#include "client/screens/meta/reveal/single_reveal_panel_mediator.h"

#include "client/net/boosters/i_booster_definition_service.h"
#include "client/screens/meta/booster_unlocked/booster_unlocked_reports.h"
#include "client/screens/meta/reveal/reveal_cards.h"
#include "client/services/analytics/screen_visit.h"

namespace Game::Screens {
namespace {

constexpr std::string_view UnlockedBooster = "UnlockedBooster";

} // namespace

void SingleRevealPanelMediator::Reveal(const RevealObjectModel& object) {
    // The overload is chosen by the exact type held, so a new kind in the variant needs its own
    // Show or this does not compile. A kind derived from another is the exception: it would
    // quietly fall to the overload of its base.
    std::visit([this](const auto& kind) { Show(kind); }, object);
}

void SingleRevealPanelMediator::Show(const BoosterRevealObjectModel& booster) {
    ShowBoosterCard(booster.BoosterType, booster.BoosterAmount);
    Report("BoosterReveal", "RevealedBooster", ToString(booster.BoosterType), std::to_string(booster.BoosterAmount));
}

void SingleRevealPanelMediator::Show(const CurrencyRevealObjectModel& currency) {
    // The card is given only the amount; the currency's type goes into the report alone.
    _currencyCard.Instantiate(Object()).Get<RevealObjectCurrencyRewardViewController>().Show(currency.Amount);
    Report("CurrencyRevealScreen", "RevealedCurrency", ToString(currency.CurrencyType),
           std::to_string(currency.Amount));
}

void SingleRevealPanelMediator::Show(const FeatureRevealObjectModel& feature) {
    _featureCard.Instantiate(Object()).Get<RevealObjectFeatureRewardViewController>().Show(feature.FeatureType);
    Report("UnlockedFeatureScreen", "UnlockedFeature", ToString(feature.FeatureType));
}

// A tool has no card here, so the panel plays its intro and the unlock is only reported.
void SingleRevealPanelMediator::Show(const ToolRevealObjectModel& tool) {
    Report("ToolUnlockedScreen", "UnlockedTool", ToString(tool.ToolType));
}

void SingleRevealPanelMediator::Show(const BoosterUnlockedObjectModel& booster) {
    // An amount of 0 makes the card hide its amount label, as an unlock carries no count.
    ShowBoosterCard(booster.BoosterType, 0);
    Report(Analytics::AnalyticsConstants::BoosterUnlockedScreen, UnlockedBooster, ToString(booster.BoosterType));
}

void SingleRevealPanelMediator::Show(const TutorialBoosterUnlockedObjectModel& booster) {
    ShowBoosterCard(booster.BoosterType, 0);
    // Only the tutorial's unlock also reports its closing, so the click is connected here and not
    // for the other kinds.
    _view->CloseButton().Clicked.Connect(*this, [this] { ReportBoosterUnlockedClose(*this); });
    Report(Analytics::AnalyticsConstants::TutorialBoosterUnlockedScreen, UnlockedBooster,
           ToString(booster.BoosterType));
}

void SingleRevealPanelMediator::ShowBoosterCard(BoosterType type, int amount) {
    // The reveal object carries just the type, while the card also needs the rarity and the name,
    // so the full model is looked up.
    const BoosterModel booster = GetService<Gameplay::IBoosterDefinitionService>().GetBoosterByType(type);
    _boosterCard.Instantiate(Object()).Get<RevealObjectBoosterCardViewController>().Show(booster, amount);
}

// Sends two records for each reveal, the screen visit and then the special event. The amount is
// empty for kinds that have none.
void SingleRevealPanelMediator::Report(std::string_view screen, std::string_view event, std::string_view subject,
                                       std::string_view amount) const {
    Analytics::SendScreenVisit(*this, screen);
    GetService<Analytics::IAnalyticsService>().SendSpecialEvent(event, subject, amount, {},
                                                                Analytics::ParentTable::GAMEEVENT);
}

} // namespace Game::Screens
