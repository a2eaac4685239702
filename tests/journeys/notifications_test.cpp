/*
 * Checks when reminders fall due, how names are shortened, and how a client asks for, schedules
 * and replaces its local notifications. The first two tests call plain functions with tables of
 * input and result. The others fire events at a single client and read the outcome in two places:
 * the client's own service, and the notification centre that holds what was handed over for
 * delivery. Times are set relative to the fixture's clock, which stepping moves on.
 */
#include "client/app/names/event_names.h"
#include "client/services/facebook/facebook_name.h"
#include "client/services/notifications/local_notification_service.h"
#include "client/services/notifications/notification_commands.h"
#include "client/services/notifications/reminder_times.h"
#include "platform/core/clock.h"
#include "tests/support/journey/journey_fixture.h"

namespace Game::LocalNotification {
namespace {

using namespace std::chrono;
using Testing::TestClient;

// Year and month are fixed, so At(1, 14, 35, 12) is 14:35:12 on 1 May 2024.
DateTime At(int day, int hour, int minute, int second = 0) {
    return DateTime(year(2024) / May / day, hours(hour) + minutes(minute) + seconds(second));
}

TEST(Reminders, AreDueAtEightInTheEveningOfTheNextThreeDays) {
    // The seconds of the present time are kept: 14:35:12 leads to 20:00:12. At 20:10 the hour has
    // passed, so the first reminder moves to the next day, while midnight still leads to the
    // evening of the same day.
    for (const auto& [now, first] :
         {std::pair{At(1, 14, 35, 12), At(1, 20, 0, 12)}, std::pair{At(1, 20, 10), At(2, 20, 0)},
          std::pair{At(1, 23, 59), At(2, 20, 0)}, std::pair{At(1, 0, 0), At(1, 20, 0)}}) {
        const auto times = ReminderTimes(now);
        EXPECT_EQ(times[0], first) << now.ToString();
        EXPECT_EQ(times[1], first + hours(24));
        EXPECT_EQ(times[2], first + hours(48));
    }
}

TEST(FacebookNames, AreShortenedByTheirParts) {
    // Two parts keep the first and cut the last to its initial. With more, the first and third are
    // cut, the second stays whole and a fourth is dropped. A double space makes an empty second
    // part, so "Aaa  Bbb" counts as three and keeps both spaces. The initial is a whole character,
    // not a byte, as "Ç." shows.
    for (const auto& [name, shortened] :
         {std::pair{"Aaa", "Aaa"}, std::pair{"Aaa Bbb", "Aaa B."}, std::pair{"Aaa Bbb Ccc Ddd", "A. Bbb C."},
          std::pair{"Aaa  Bbb", "A.  B."}, std::pair{"Ayşe Çelik", "Ayşe Ç."}, std::pair{"", ""}}) {
        EXPECT_EQ(Facebook::ShortenedName(name), shortened) << name;
    }
}

class Notifications : public Testing::JourneyFixture {
protected:
    LocalNotificationService& Service() {
        // The tests need members of the concrete class. A cast to a reference throws std::bad_cast
        // if the service is of another type, so a wrong one cannot go unnoticed.
        return dynamic_cast<LocalNotificationService&>(Ada.GetService<ILocalNotificationService>());
    }
    Providers::LocalNotificationCentre& Centre() { return *Ada.Local.Notifications; }
    std::size_t Scheduled(std::string_view group) {
        return std::ranges::count(Centre().Scheduled(), group, &Providers::SystemNotification::Group);
    }

    TestClient& Ada = AddClient();
};

TEST_F(Notifications, AGrantSchedulesThreeRemindersThatReplaceTheirForerunners) {
    Boot(Ada);
    EXPECT_FALSE(Service().IsActive());
    EXPECT_EQ(Scheduled("Reminder"), 0) << "Notifications are off until the player allows them.";

    const auto& granted = Ada.Watch(EventNames::NotificationPermissionGranted);
    Ada.Fire(EventNames::RequestLocalNotificationAuthorization);
    // Read without a step in between, so the grant has to come while the request is being fired.
    EXPECT_EQ(granted.size(), 1);
    EXPECT_TRUE(Service().IsActive());
    EXPECT_EQ(Scheduled("Reminder"), 3);

    Ada.Fire(
        EventNames::ScheduleLocalNotification,
        ScheduleLocalNotificationEvent{.Title = "Sale", .Channel = "Promotion", .DeliveryTime = Clock.UtcNow() + 1min});
    // A second grant schedules the reminders anew. There must still be 3 and not 6, and the
    // promotion, which is in another group, must survive.
    Ada.Fire(EventNames::NotificationPermissionGranted);
    EXPECT_EQ(Scheduled("Reminder"), 3);
    EXPECT_EQ(Scheduled("Promotion"), 1);

    std::vector<int> ids;
    for (const auto& pending : Service().Pending()) ids.push_back(pending.Id);
    // Sorting brings equal ids side by side, which is the only place where adjacent_find looks for
    // them.
    std::ranges::sort(ids);
    EXPECT_EQ(std::ranges::adjacent_find(ids), ids.end()) << "Made in one instant, yet each has its own id.";
    EXPECT_TRUE(std::ranges::all_of(ids, [](int id) { return id >= 0; }));

    // The next run remembers them, and its boot replaces only the reminders.
    Ada.Quit();
    Boot(Ada);
    // Three reminders and the promotion.
    EXPECT_EQ(Service().Pending().size(), 4);
    EXPECT_EQ(Scheduled("Reminder"), 3);
    EXPECT_EQ(Scheduled("Promotion"), 1);

    // One that falls due while the game runs is taken away at once.
    StepFor(61s);
    // The promotion was due one minute after it was scheduled, which the 61 s have passed; it must
    // be neither pending nor displayed.
    EXPECT_EQ(Scheduled("Promotion"), 0);
    EXPECT_TRUE(Centre().Displayed().empty());
}

TEST_F(Notifications, ThePermissionPopupComesAtMostEveryTwelveHours) {
    Boot(Ada);
    StepUntil([&] { return Ada.IsShown("PlayButton"); });
    auto& service = Service();
    service.ActivateRequestAuthorization(true);

    // Twelve hours are 720 minutes, so this is one minute too early, and the same request at
    // exactly 720 must bring the popup.
    service.SetLastAuthorizationRequestDateTime(Clock.UtcNow() - 719min);
    Ada.Fire(EventNames::CheckAndRequestNotificationAuthorization);
    StepFor(3s);
    EXPECT_FALSE(Ada.IsShown("Content/Later"));

    service.SetLastAuthorizationRequestDateTime(Clock.UtcNow() - 720min);
    Ada.Fire(EventNames::CheckAndRequestNotificationAuthorization);
    StepFor(0.5s);
    EXPECT_FALSE(Ada.IsShown("Content/Later")) << "It waits a second.";
    StepUntil([&] { return Ada.IsShown("Content/Later"); });
    StepFor(1s);

    Ada.Tap("Content/Later");
    StepFor(1s);
    EXPECT_FALSE(Ada.IsShown("Content/Later"));
    // Putting the popup off counts as a request too: the stored time is now, so the twelve hours
    // start again.
    EXPECT_LE(Clock.UtcNow() - service.LastAuthorizationRequestDateTime(), TimeSpan(1s));

    // Clears the time that was just stored, or the next check would fall within the twelve hours.
    service.SetLastAuthorizationRequestDateTime({});
    Ada.Fire(EventNames::CheckAndRequestNotificationAuthorization);
    StepUntil([&] { return Ada.IsShown("Content/Approve"); });
    StepFor(1s);
    Ada.Tap("Content/Approve");
    StepFor(1s);
    EXPECT_TRUE(service.IsActive());
    EXPECT_EQ(Scheduled("Reminder"), 3);

    Ada.Fire(EventNames::CheckAndRequestNotificationAuthorization);
    StepFor(3s);
    EXPECT_FALSE(Ada.IsShown("Content/Approve")) << "Never again while notifications are on.";
}

} // namespace
} // namespace Game::LocalNotification
