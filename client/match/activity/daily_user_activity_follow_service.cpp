/*
 * Keeps the win, draw and loss counts of the current window in memory and writes them to the
 * preferences after every change made here. Start-up loads the saved window or opens a new one.
 */
#include "client/match/activity/daily_user_activity_follow_service.h"

#include "client/framework/persistence/i_persistence_service.h"
#include "platform/core/clock.h"
#include "platform/engine/engine.h"

namespace Game::Gameplay {
namespace {

constexpr std::string_view ActivityKey = "LastUserActivity";
constexpr auto Window = 24h;

} // namespace

void DailyUserActivityFollowService::GameEnded(GameEndType gameEndType) {
    if (gameEndType == GameEndType::Win) ++_activity.WonGameCount;
    if (gameEndType == GameEndType::Draw) ++_activity.DrawGameCount;
    if (gameEndType == GameEndType::Lost) ++_activity.LostGameCount;
    Save();
}

int DailyUserActivityFollowService::GetPlayedGameCount() const {
    return _activity.LostGameCount + _activity.WonGameCount + _activity.DrawGameCount;
}

void DailyUserActivityFollowService::Initialized() {
    auto& preferences = GetService<IPersistenceService>();
    const Gameplay::UserActivityModel today{.LastLoginDateTime = GetEngine().Get<IClock>().UtcNow()};

    // On a first run `today` is the fallback, so the age below is zero and nothing is reset.
    _activity = preferences.GetObject(ActivityKey, today);
    // The age is measured from the start of the window, not from the last launch. With a start at
    // 20:00, a launch 23 hours later keeps the counts, and one 25 hours later clears them.
    if (today.LastLoginDateTime - _activity.LastLoginDateTime >= Window) {
        _activity = today;
        preferences.DeleteData(DailyFacebookLoginAdviceShowedKey);
    }
    // Also stores the start of a fresh window, even if no game is finished in this run.
    Save();
}

void DailyUserActivityFollowService::Save() {
    GetService<IPersistenceService>().SaveData(ActivityKey, _activity);
}

} // namespace Game::Gameplay
