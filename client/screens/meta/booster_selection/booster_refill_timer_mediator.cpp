/*
 * Counts down to the renewal of a booster and fetches the user's boosters when the time is up.
 * `_boosterRefillTime` is both the target and the sign that a countdown runs: Initialize sets it
 * from the user's data, each frame compares it with the clock, and it is emptied just before the
 * request goes out. The response comes back as an event, after which the new boosters are stored,
 * listeners are told and the timer hides itself.
 */
#include "client/screens/meta/booster_selection/booster_refill_timer_mediator.h"

#include "client/app/localization/time_string_extension.h"
#include "client/app/overlays/floating_text_event.h"
#include "client/net/boosters/i_booster_definition_service.h"
#include "client/net/user/i_user_data_service.h"
#include "client/screens/meta/booster_selection/update_user_booster_call.h"
#include "platform/core/clock.h"
#include "platform/core/lists.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/scene_object.h"

namespace Game::Screens {
namespace {

/// The server's clock may be a little behind the device's.
constexpr TimeSpan ServerThreshold = 10s;

} // namespace

std::optional<DateTime> FindCountdownStart(const IServiceLayer& services, BoosterType type) {
    const auto user = services.GetService<Network::IUserDataService>().UserInfo();
    // Missing user data counts as no countdown, just like a type that the user has no entry for.
    if (!user || !user->Boosters) return std::nullopt;

    const auto owned = FindFirst(*user->Boosters, &UserBoosterModel::BoosterType, type);
    return owned && owned->HasCountDown ? std::optional(owned->LastUsingDateTime) : std::nullopt;
}

void BoosterRefillTimerMediator::OnEnable() {
    Subscribe(EventNames::UserBoosterInfoUpdated, &BoosterRefillTimerMediator::OnBoostersReceived);
}

void BoosterRefillTimerMediator::Initialize(BoosterType type) {
    if (_boosterRefillTime) return;
    // StartCounter looks up the renewal time by this type, so it has to be set beforehand.
    _boosterType = type;
    if (const auto start = FindCountdownStart(*this, type)) StartCounter(*start);
}

void BoosterRefillTimerMediator::StartCounter(DateTime lastUsingDateTime) {
    const BoosterModel booster = GetService<Gameplay::IBoosterDefinitionService>().GetBoosterByType(_boosterType);
    // A booster last used at 12:00 with a RenewableTime of 30 is due at 12:30:10. The added
    // threshold keeps the request from arriving before the server's own clock has reached the
    // renewal.
    _boosterRefillTime = lastUsingDateTime + std::chrono::minutes(booster.RenewableTime) + ServerThreshold;
    ShowTimeLeft();
}

// Throws when nothing is being counted, so callers make sure that a target is set. The result is
// zero or negative once the target has been reached.
TimeSpan BoosterRefillTimerMediator::TimeLeft() const {
    return _boosterRefillTime.value() - GetEngine().Get<IClock>().UtcNow();
}

void BoosterRefillTimerMediator::ShowTimeLeft() {
    const auto& localization = GetService<Localization::ILocalizationService>();
    _timerText->SetText(Localization::TimeStringExtension::GetTimeSpanAsString(TimeLeft(), localization));
}

void BoosterRefillTimerMediator::OnFrame() {
    if (!_boosterRefillTime) return;
    if (TimeLeft() > TimeSpan::zero()) return ShowTimeLeft();

    // Emptied before the call, so that the following frames stop at the first check and a
    // countdown sends one request, not one per frame.
    _boosterRefillTime.reset();
    GetService<INetworkService>().ApiCall(UpdateUserBoosterCall());
}

void BoosterRefillTimerMediator::OnBoostersReceived(const UserBoosterInfoUpdatedEvent& event) {
    const auto* boosters = DataOf(event.Response);
    if (!boosters) return Fire(EventNames::ShowFloatingText, Common::FloatingTextEvent{"Booster refill fail"});

    // Has to precede the event, because the panel rebuilds its cards from this service as soon as
    // it hears of the update.
    GetService<Network::IUserDataService>().UpdateUserBoosters(*boosters);
    Fire(EventNames::UserInfoUpdated);
    Object().SetActive(false);
}

} // namespace Game::Screens
