#pragma once

#include <string_view>

#include "client/app/game_namespace.h"
#include "client/framework/locator/i_service.h"
#include "platform/core/date_time.h"
#include "platform/core/enumeration.h"
#include "platform/core/record.h"

namespace Game::Gameplay {

/// The preference that says that the day's advice to sign in was given. A new day deletes it.
inline constexpr std::string_view DailyFacebookLoginAdviceShowedKey = "IsDailyFacebookLoginAdviceShowed";

ENUMERATION(GameEndType, Win = 0, Draw = 1, Lost = 2);

/// The games of one window of 24 hours.
struct UserActivityModel {
    RECORD(UserActivityModel);
    /// When the window began.
    FIELD(DateTime, LastLoginDateTime);
    FIELD(int, WonGameCount);
    FIELD(int, DrawGameCount);
    FIELD(int, LostGameCount);
};

/// Counts the day's games, across runs. A new day begins only at start-up.
class IDailyUserActivityFollowService : public IService {
public:
    virtual const Gameplay::UserActivityModel& UserActivityModel() const = 0;
    virtual void SetUserActivityModel(Gameplay::UserActivityModel activity) = 0;

    virtual void GameEnded(GameEndType gameEndType) = 0;
    virtual int GetPlayedGameCount() const = 0;
};

} // namespace Game::Gameplay
