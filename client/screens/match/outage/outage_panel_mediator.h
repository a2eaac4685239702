#pragma once

#include <string>
#include <string_view>

#include "client/framework/view/base_mediator.h"
#include "client/screens/match/outage/outage_panel_view_controller.h"

namespace Game::Screens {

/// Counts down, on the panel beside it, the time that an online match allows for one player's outages.
/// That time is a budget for the whole match: a second outage goes on from what the first has left.
class OutagePanelMediator : public BaseMediator {
public:
    virtual void StartRedirectProcedure();

protected:
    /// The key of the words before the seconds.
    explicit OutagePanelMediator(std::string_view titleKey) : _titleKey(titleKey) {}

    /// Not called in a single-player game.
    virtual void SubscribeToOutages() = 0;
    /// In each frame that counts when no time is left.
    virtual void OnExpired() = 0;

    void SetCounting(bool isCounting) { _isCounting = isCounting; }
    OutagePanelViewController& View() const;
    void ReportPanel(std::string_view screenName) const;

private:
    static constexpr float BudgetSeconds = 35;

    void OnCreate() final;
    void OnEnable() final;
    void OnDisable() final { UnsubscribeAll(); }
    void OnFrame() final;

    RECORD(OutagePanelMediator, BaseMediator);

    std::string_view _titleKey;
    std::string _titleString;
    std::string _secondStrings;
    float _remainingTime = BudgetSeconds;
    bool _isCounting = false;
};

} // namespace Game::Screens
