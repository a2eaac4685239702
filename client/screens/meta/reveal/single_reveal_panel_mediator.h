/*
 * Declares the panel for a single reward, with one Show overload for each kind of reveal object.
 * The base class calls PlayIntro and then Reveal, which picks the overload.
 */
#pragma once

#include "client/screens/meta/reveal/base_reveal_panel_mediator.h"
#include "client/screens/meta/reveal/single_reveal_panel_view_controller.h"
#include "platform/engine/assets/template.h"

namespace Game::Screens {

/// Shows the card of one reward, and reports it.
class SingleRevealPanelMediator final : public BaseRevealPanelMediator {
    void PlayIntro() override { _view->PlayIntro(); }
    void Reveal(const RevealObjectModel& object) override;

    void Show(const BoosterRevealObjectModel& booster);
    void Show(const CurrencyRevealObjectModel& currency);
    void Show(const FeatureRevealObjectModel& feature);
    void Show(const ToolRevealObjectModel& tool);
    void Show(const BoosterUnlockedObjectModel& booster);
    // Must stay beside the overload for its base type, which would otherwise take these objects
    // and lose the report of the close.
    void Show(const TutorialBoosterUnlockedObjectModel& booster);
    // This panel has nothing for these.
    void Show(GameModeRevealObjectModel) {}
    // Needed even though it does nothing, because the visit must find an overload for the empty
    // kind too.
    void Show(std::monostate) {}

    void ShowBoosterCard(BoosterType type, int amount);
    // The views may point into temporary strings of the caller, which last only until the call
    // returns.
    void Report(std::string_view screen, std::string_view event, std::string_view subject,
                std::string_view amount = {}) const;

    RECORD(SingleRevealPanelMediator, BaseRevealPanelMediator);
    FIELD(Handle<SingleRevealPanelViewController>, _view);
    FIELD(Template, _boosterCard);
    FIELD(Template, _currencyCard);
    FIELD(Template, _featureCard);
};

} // namespace Game::Screens
