#pragma once

#include <optional>

#include "client/app/game_namespace.h"
#include "client/framework/view/base_mediator.h"
#include "platform/core/date_time.h"
#include "platform/engine/ui/text.h"
#include "shared/state/boosters/booster_type.h"

namespace Game::Screens {

struct UserBoosterInfoUpdatedEvent;

/// When the user spent the last of a booster. None unless the server is counting down to the next one.
std::optional<DateTime> FindCountdownStart(const IServiceLayer& services, BoosterType type);

/// Counts down until a spent booster renews, and then fetches the user's boosters.
class BoosterRefillTimerMediator final : public BaseMediator {
public:
    /// Does nothing while it is counting, or when the booster has no countdown.
    void Initialize(BoosterType type);

private:
    void OnEnable() override;
    void OnDisable() override { UnsubscribeAll(); }
    void OnFrame() override;
    void StartCounter(DateTime lastUsingDateTime);
    TimeSpan TimeLeft() const;
    void ShowTimeLeft();
    void OnBoostersReceived(const UserBoosterInfoUpdatedEvent& event);

    RECORD(BoosterRefillTimerMediator, BaseMediator);
    FIELD(Handle<Text>, _timerText);

    BoosterType _boosterType{};
    /// None while it is not counting.
    std::optional<DateTime> _boosterRefillTime;
};

} // namespace Game::Screens
