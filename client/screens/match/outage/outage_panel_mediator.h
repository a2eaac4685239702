#pragma once

#include <string>
#include <string_view>

#include "client/framework/view/base_mediator.h"
#include "client/screens/match/outage/outage_panel_view_controller.h"

namespace Game::Screens {

/// Counts down, on the panel beside it, the time that an online match allows for an outage.
class OutagePanelMediator : public BaseMediator {
public:
    virtual void StartRedirectProcedure();

protected:
    /// The key of the words before the seconds.
    OutagePanelMediator(std::string_view titleKey, float budgetSeconds)
        : _titleKey(titleKey), _budget(budgetSeconds), _remainingTime(budgetSeconds) {}

    /// Not called in a single-player game.
    virtual void SubscribeToOutages() = 0;
    /// In each frame that counts when no time is left.
    virtual void OnExpired() = 0;
    /// The words before the seconds, in this frame.
    virtual std::string_view CountdownTitle() const { return _titleString; }

    void SetCounting(bool isCounting) { _isCounting = isCounting; }
    void RestoreBudget() { _remainingTime = _budget; }
    OutagePanelViewController& View() const;
    void ReportPanel(std::string_view screenName) const;

private:
    void OnCreate() final;
    void OnEnable() final;
    void OnDisable() final { UnsubscribeAll(); }
    void OnFrame() final;

    RECORD(OutagePanelMediator, BaseMediator);

    std::string_view _titleKey;
    std::string _titleString;
    std::string _secondStrings;
    float _budget;
    float _remainingTime;
    bool _isCounting = false;
};

} // namespace Game::Screens
