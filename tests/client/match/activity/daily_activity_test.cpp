/*
 * Checks that the number of played games and the flag of a shown advice outlast a restart within a
 * day and are gone once a run starts a day after the first. The profile lives in a folder that
 * belongs to the fixture, so what one run saved is there for the next.
 */
#include "client/framework/persistence/i_persistence_service.h"
#include "client/match/activity/i_daily_user_activity_follow_service.h"
#include "tests/support/client/client_fixture.h"

namespace Game::Gameplay {
namespace {

class DailyActivity : public Testing::ClientFixture {
protected:
    DailyActivity() { Settings.ProfileFolder = _profile.Path(); }

    IDailyUserActivityFollowService& Activity() { return GetService<IDailyUserActivityFollowService>(); }
    bool WasAdvised() { return GetService<IPersistenceService>().HasKey("IsDailyFacebookLoginAdviceShowed"); }

    void RestartAfter(TimeSpan span) {
        ShutDown();
        Clock.Advance(span);
    }

private:
    Testing::TemporaryFolder _profile;
};

TEST_F(DailyActivity, CountsAcrossRunsUntilOneStartsADayAfterTheFirst) {
    GetService<IPersistenceService>().SaveData(DailyFacebookLoginAdviceShowedKey, true);
    // Five calls give a count of 4: both draws count, while GameEndType{9} adds nothing.
    for (const auto end : {GameEndType::Win, GameEndType::Draw, GameEndType::Draw, GameEndType::Lost, GameEndType{9}})
        Activity().GameEnded(end);

    RestartAfter(23h);
    EXPECT_EQ(Activity().GetPlayedGameCount(), 4);
    EXPECT_EQ(Activity().UserActivityModel().DrawGameCount, 2);
    EXPECT_TRUE(WasAdvised());

    // 23h and 1h make exactly 24h since the first run, so the limit itself belongs to the new day,
    // and the run in between has not moved the start of the count.
    RestartAfter(1h);
    EXPECT_EQ(Activity().GetPlayedGameCount(), 0);
    EXPECT_EQ(Activity().UserActivityModel().LastLoginDateTime, Clock.UtcNow());
    EXPECT_FALSE(WasAdvised());
}

} // namespace
} // namespace Game::Gameplay
