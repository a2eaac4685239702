/*
 * Holds the day's activity record in memory, where the getters read it, while `GameEnded` and
 * `Initialized` also save it.
 */
#pragma once

#include "client/framework/locator/base_service.h"
#include "client/match/activity/i_daily_user_activity_follow_service.h"

namespace Game::Gameplay {

class DailyUserActivityFollowService final : public BaseService, public IDailyUserActivityFollowService {
public:
    const Gameplay::UserActivityModel& UserActivityModel() const override { return _activity; }
    // Changes memory only; the record reaches the preferences with the next `Save`.
    void SetUserActivityModel(Gameplay::UserActivityModel activity) override { _activity = activity; }

    void GameEnded(GameEndType gameEndType) override;
    int GetPlayedGameCount() const override;

private:
    void Initialized() override;
    void Save();

    Gameplay::UserActivityModel _activity;
};

} // namespace Game::Gameplay
