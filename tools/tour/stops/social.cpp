/*
 * Pictures the request for notifications and the Facebook login, with two clients that log in to
 * the same Facebook account. The first client logs in and links its account. The second then meets
 * an account that is already linked, and has to choose between the two. This order matters:
 * without the first login there would be nothing to choose from.
 */
#include "client/app/names/event_names.h"
#include "client/services/notifications/i_local_notification_service.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"
#include "tools/tour/areas.h"

namespace Game::Touring {
namespace {

void VisitFacebook(Tour& tour, TestClient& first, TestClient& second) {
    first.Tap("ProfileButton");
    tour.StopAt(first, "FacebookLoginButton", "facebook-login-button", 1s);
    first.Tap("FacebookLoginButton");
    tour.StopAt(first, "Success/Ok", "facebook-login-success", 1s);
    first.Tap("Success/Ok");
    tour.StepFor(1s);

    // Once logged in, the same button offers the logout.
    first.Tap("FacebookLoginButton");
    tour.StopAt(first, "Content/Logout", "facebook-logout", 1s);
    first.Tap("FacebookLogout/Panel/CloseButton");
    tour.StepFor(1s);

    first.Fire(EventNames::OpenFacebookLoginAdvicePopup);
    tour.StopAt(first, "Content/Login", "facebook-advice", 2s);

    // The same Facebook account on a device that has an account of its own.
    second.Tap("ProfileButton");
    tour.StepFor(1s);
    second.Tap("FacebookLoginButton");
    tour.StopAt(second, "Content/FirstFrame", "facebook-account-selection", 1s);
    second.Tap("Content/FirstFrame");
    tour.StopAt(second, "Content/Continue", "facebook-account-selection-chosen", 1s);
    second.Tap("Content/Continue");
    tour.StopAt(second, "Content/Confirm", "facebook-account-selection-confirm", 1s);

    // Set before the tap on Back, so that it holds for any login that follows.
    second.Local.Facebook->Settings.Outcome = Providers::FacebookLoginOutcome::Cancel;
    second.Tap("Content/Back");
    tour.StepFor(1s);
}

// Leaves the request open; VisitSocial closes it with Content/Later.
void VisitNotifications(Tour& tour, TestClient& client) {
    client.GetService<LocalNotification::ILocalNotificationService>().ActivateRequestAuthorization(true);
    client.Fire(EventNames::CheckAndRequestNotificationAuthorization);
    tour.StopAt(client, "Content/Approve", "notification-request", 2s);
}

/// A player past the tutorial, whose devices log in to one Facebook account.
TestClient& BootPlayer(Tour& tour) {
    TestClient& client = tour.AddNewcomer();
    // Both clients get this same id, which is what makes their accounts collide. It is set before
    // Start, so it is in place for the whole run.
    client.Link.Settings.Facebook.UserId = "100200300400500";
    client.Start();
    // The service comes from the running client, so this follows Start. It comes before the wait
    // for the boot, so the home screen can open without the tutorial.
    client.GetService<Tutorial::IGameTutorialService>().CompleteTutorial();
    tour.StepUntil([&client] { return client.HasBooted(); });
    tour.Reach(client, "PlayButton");
    return client;
}

} // namespace

void VisitSocial(Tour& tour) {
    TestClient& first = BootPlayer(tour);
    VisitNotifications(tour, first);
    // The request has to go before VisitFacebook can tap the profile button.
    first.Tap("Content/Later");
    tour.StepFor(1s);

    TestClient& second = BootPlayer(tour);
    VisitFacebook(tour, first, second);
}

} // namespace Game::Touring
