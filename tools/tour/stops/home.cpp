/*
 * Pictures the home screen: its tabs, the settings and profile panels, the progress of wheel and
 * win streak, and the panels as a newcomer sees them. The first three parts share one client, and
 * each takes over the screen the last one left. The guided panels use a second client that is
 * still in the tutorial.
 */
#include "tools/tour/areas.h"

namespace Game::Touring {
namespace {

void VisitPages(Tour& tour, TestClient& client) {
    for (const auto& [tab, name] : {std::pair{"RewardsTab", "home-rewards"},
                                    {"LeaderboardTab", "home-leaderboard"},
                                    {"CardsTab", "home-cards"}}) {
        client.Tap(tab);
        tour.StopAt(client, tab, name, 1s);
    }
    // VisitPanels starts from the home tab, so the round of tabs ends there.
    client.Tap("HomeTab");
    tour.StepFor(1s);
}

// Each step opens from the one before: settings, profile, then the name. The popup is left as it
// is, because VisitEvents boots the client anew.
void VisitPanels(Tour& tour, TestClient& client) {
    client.Tap("SettingsButton");
    tour.StopAt(client, "SettingsPanel/Panel", "home-settings", 1s);
    client.Tap("ProfileTab");
    tour.StopAt(client, "ProfilePage", "home-profile", 1s);

    client.Tap("Rename");
    tour.StopAt(client, "NameField", "change-name", 1s);
    client.Tap("RandomName");
    tour.StopAt(client, "Commit", "change-name-random", 2s);
    client.Tap("Commit");
    tour.StopAt(client, "Saving", "change-name-saved");
}

void VisitEvents(Tour& tour, TestClient& client) {
    tour.EditAccount(client, [](LocalServer::Account& account) {
        account.Gold = 1250;
        account.Trophies = account.Rank = 172;
        account.Wheel.Wins = 2;
        account.Streak.Wins = 2;
    });
    tour.Boot(client);
    // Timed to catch the wheel's gain under way; the next stop waits 3s more for the settled
    // screen.
    tour.StopAt(client, "WheelButton", "home-wheel-gain", 3150ms);
    tour.StopAt(client, "PlayButton", "home", 3s);
    // Both buttons are tapped before the shot, so one picture can hold both tool tips.
    client.Tap("WheelButton");
    client.Tap("StreakButton");
    tour.StopAt(client, "StreakToolTip", "home-tool-tips", 1s);

    tour.EditAccount(client, [&tour](LocalServer::Account& account) {
        // Counted from the tour's clock, so the fire still has 20 minutes to burn when the client
        // boots.
        account.Streak.Fire = LocalServer::Fire{.EndsAt = tour.Clock.UtcNow() + 20min};
    });
    tour.Boot(client);
    tour.StopAt(client, "OkButton", "win-streak-popup", 1s);
    // The popup has to go before the burning streak can be pictured on the home screen.
    client.Tap("OkButton");
    tour.StopAt(client, "Burning", "win-streak");
}

/// The tutorial's finger points at whatever leads back to the play button, and never over a popup.
void VisitGuidedPanels(Tour& tour) {
    TestClient& client = tour.AddNewcomer();
    tour.Boot(client);
    // Waits until the finger is out, so the panels open while the tutorial is guiding.
    tour.Reach(client, "FingerTip");
    client.Tap("SettingsButton");
    tour.StopAt(client, "SettingsPanel/Panel", "home-guided-settings", 1s);
    client.Tap("ProfileTab");
    tour.StepFor(1s);
    client.Tap("Rename");
    tour.StopAt(client, "NameField", "home-guided-change-name", 1s);
}

} // namespace

void VisitHome(Tour& tour) {
    TestClient& client = tour.BootRegular();
    // Taken before any edit, while the account is still as it was created.
    tour.StopAt(client, "PlayButton", "home-newcomer", 1400ms);
    VisitPages(tour, client);
    VisitPanels(tour, client);
    VisitEvents(tour, client);
    VisitGuidedPanels(tour);
}

} // namespace Game::Touring
