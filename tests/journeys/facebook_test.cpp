/*
 * Walks two devices through linking a Facebook account, taking it over, logging out and failing,
 * by tapping the real screens. The helpers open the profile if need be, press the button and
 * dismiss the outcome's panel, while the analytics lines tell which way the flow went. Both
 * devices share one Facebook user, so what Ada links is what Ben is offered. Reports and errors
 * are taken after a step of the story, so that the next check sees its own alone.
 */
#include "client/app/names/event_names.h"
#include "client/framework/logger/i_log.h"
#include "client/framework/persistence/i_persistence_service.h"
#include "client/net/user/i_user_data_service.h"
#include "client/services/facebook/facebook_service.h"
#include "client/services/facebook/i_facebook_service.h"
#include "platform/core/file.h"
#include "tests/support/journey/journey_fixture.h"

namespace Game::Facebook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;
using Testing::TestClient;

/// Two devices of one player, who links a Facebook account on the first and takes it to the second.
class FacebookLogin : public Testing::JourneyFixture {
protected:
    // Runs after both clients have been added by the member initialisers below. The id must be the
    // same on both, or Ben would be a stranger to Ada's link.
    FacebookLogin() { Ben.Link.Settings.Facebook.UserId = Ada.Link.Settings.Facebook.UserId = "100200300400500"; }

    // value() throws if nobody is logged in, so this is for clients that have booted.
    Guid UserOf(TestClient& client) { return client.GetService<Network::IUserDataService>().UserId().value(); }
    bool IsLinked(TestClient& client) {
        return client.GetService<IPersistenceService>().GetBool(HasFacebookLoginActivatedKey);
    }

    void PressFacebookButton(TestClient& client) {
        // After an earlier press the button may still be on screen and is tapped at once.
        // Otherwise the profile is opened first, with a second before each tap for the screen to
        // come to rest.
        if (!client.IsShown("FacebookLoginButton")) {
            StepUntil([&] { return client.IsShown("ProfileButton"); });
            StepFor(1s);
            client.Tap("ProfileButton");
            StepUntil([&] { return client.IsShown("FacebookLoginButton"); });
            StepFor(1s);
        }
        // The same button serves both ways: it logs in, or asks whether to log out when the device
        // is already linked.
        client.Tap("FacebookLoginButton");
    }

    /// Until the outcome's panel has risen, and then sends it down again.
    void AcknowledgeOutcome(TestClient& client) {
        StepUntil([&] { return client.IsShown("Success/Ok"); });
        StepFor(1s);
        client.Tap("Success/Ok");
        StepFor(1s);
    }

    /// The social login's reports since the last call.
    std::vector<std::string> TakeFacebookReports(TestClient& client) {
        std::vector<std::string> reports;
        for (std::string& line : client.Analytics.Lines()) {
            // The search minds upper and lower case, and the reports use three spellings:
            // "FacebookAreYouSure", "FbLogin" and "FBLogoutPopup".
            if (line.find("Facebook") != std::string::npos || line.find("Fb") != std::string::npos ||
                line.find("FB") != std::string::npos)
                reports.push_back(std::move(line));
        }
        // Drops the other events as well, so the next call starts from an empty record.
        client.Analytics.Events.clear();
        return reports;
    }

    /// Every file of the profile, read as text.
    std::string ProfileText(TestClient& client) {
        std::string text;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(client.ProfileFolder()))
            if (entry.is_regular_file()) text += ReadFile(entry.path());
        return text;
    }

    // The clients are added but not booted; a test boots those it needs.
    TestClient& Ada = AddClient();
    TestClient& Ben = AddClient();
};

TEST_F(FacebookLogin, TakesTheProgressToAnotherDeviceAndBack) {
    Boot(Ada);
    // With the most detailed log, finding no token in it says the most.
    Ada.GetService<ILog>().SetLogLevel(LogLevel::Trace);
    // An unusual amount marks the account, so that it can be recognised on Ben's device later. The
    // account has to exist first, hence after the boot.
    EditAccount(Ada, [](LocalServer::Account& account) { account.Gold = 4321; });
    const Guid ada = UserOf(Ada);

    PressFacebookButton(Ada);
    AcknowledgeOutcome(Ada);
    EXPECT_TRUE(IsLinked(Ada));
    EXPECT_EQ(UserOf(Ada), ada);
    EXPECT_EQ(Server.Credentials.UserOfLogin(LoginType::Facebook, "100200300400500"), ada);
    EXPECT_EQ(Ada.GetService<IFacebookService>().UserName(), "Deniz K.");
    EXPECT_TRUE(Ada.GetService<IFacebookService>().IsProfilePictureReceived());
    EXPECT_THAT(TakeFacebookReports(Ada),
                ElementsAre("UIClick LoginWithFacebookButton HomeSettingsScreen", "FbLogin SUCCESS 100200300400500",
                            "FbLoginSuccessPopup OkButton"));

    // The token was in the picture's address, and is kept nowhere.
    const std::string token = Ada.GetService<IFacebookService>().GetAccessToken();
    // An empty text would be found everywhere, so the searches below mean something only for a
    // real token.
    ASSERT_FALSE(token.empty());
    const std::string stored = ProfileText(Ada);
    EXPECT_EQ(stored.find(token), std::string::npos);
    EXPECT_EQ(stored.find("access_token"), std::string::npos);
    EXPECT_EQ(Ada.CountLogged(token) + Ada.CountLogged("access_token"), 0);

    // The second device chooses the linked account over its own.
    Boot(Ben);
    // Remembered before the link, as this is the account that logging out must bring back.
    const Guid ben = UserOf(Ben);
    PressFacebookButton(Ben);
    // Ben already has an account, so he is asked which one to keep. The choice, Continue and
    // Confirm are tapped with a step between them, so that one panel has reacted before the next
    // is used.
    StepUntil([&] { return Ben.IsShown("Content/FirstFrame"); });
    Ben.Tap("Content/FirstFrame");
    Step();
    Ben.Tap("Content/Continue");
    Step();
    Ben.Tap("Content/Confirm");
    AcknowledgeOutcome(Ben);
    EXPECT_EQ(UserOf(Ben), ada);
    // The gold set on Ada's account shows that the progress itself came along, and not just the
    // id.
    EXPECT_EQ(Ben.GetService<Network::IUserDataService>().UserInfo()->Economy.value().Gold, 4321);
    EXPECT_THAT(TakeFacebookReports(Ben),
                ElementsAre("UIClick LoginWithFacebookButton HomeSettingsScreen", "FbLogin SUCCESS 100200300400500",
                            "ScreenVisit FbAccountSelectionPopup HomeScreen",
                            StartsWith("FbAccountSelectionAreYouSurePopup old "),
                            "UIClick FbAccountSelectionPopupContinueButton FbAccountSelectionPopup",
                            "UIClick FbAccountSelectionAreYouSurePopupConfirmButton FbAccountSelectionAreYouSurePopup",
                            "FbAccountSelectionAreYouSurePopupConfirmButton old", "FbLoginSuccessPopup OkButton"));

    // A new run logs in with Facebook, and fetches the picture with the token in its address. No line of the log and
    // no file holds either.
    Ben.Quit();
    Boot(Ben);
    EXPECT_EQ(UserOf(Ben), ada);
    // The picture comes some time after the boot. Waiting for it makes sure that the request with
    // the token in its address has been made before the log is searched.
    StepUntil([&] { return Ben.GetService<IFacebookService>().IsProfilePictureReceived(); });
    const std::string runToken = Ben.GetService<IFacebookService>().GetAccessToken();
    ASSERT_FALSE(runToken.empty());
    EXPECT_EQ(Ben.CountLogged(runToken), 0);
    EXPECT_EQ(Ben.CountLogged("access_token"), 0);
    EXPECT_EQ(ProfileText(Ben).find(runToken), std::string::npos);

    // Logging out takes the device back to its own account, also in the next run.
    PressFacebookButton(Ben);
    StepUntil([&] { return Ben.IsShown("Content/Logout"); });
    StepFor(1s);
    Ben.Tap("Content/Logout");
    // UserOf throws without a user, so the device must have one at each step of the change.
    StepUntil([&] { return UserOf(Ben) == ben; });
    EXPECT_FALSE(Ben.GetService<IFacebookService>().IsLoggedIn());
    EXPECT_THAT(TakeFacebookReports(Ben),
                ElementsAre("UIClick LogoutFromFacebookButton HomeSettingsScreen",
                            StartsWith("ScreenVisit FacebookAreYouSure"), "FbLogout", "FBLogoutPopup LoggedOut"));
    // Another run shows that the logout was stored and the device does not return to Facebook.
    Ben.Quit();
    Boot(Ben);
    EXPECT_EQ(UserOf(Ben), ben);
}

TEST_F(FacebookLogin, ACancelOrAFailureLeavesTheDeviceAccountAsItWas) {
    Boot(Ada);
    const Guid ada = UserOf(Ada);
    // Checks after each failed attempt that the user, the stored flag and the service's own state
    // are as before; the reason passed in names the attempt.
    const auto expectUnchanged = [&](std::string_view why) {
        EXPECT_EQ(UserOf(Ada), ada) << why;
        EXPECT_FALSE(IsLinked(Ada)) << why;
        EXPECT_FALSE(Ada.GetService<IFacebookService>().IsLoggedIn()) << why;
    };

    auto& facebook = *Ada.Local.Facebook;
    facebook.Settings.Outcome = Providers::FacebookLoginOutcome::Cancel;
    PressFacebookButton(Ada);
    AcknowledgeOutcome(Ada);
    expectUnchanged("cancelled");
    std::vector<std::string> failures;
    const auto takeFailures = [&] {
        for (std::string& line : TakeFacebookReports(Ada))
            if (line.starts_with("FbLogin ")) failures.push_back(std::move(line));
    };
    takeFailures();

    facebook.Settings.Outcome = Providers::FacebookLoginOutcome::Error;
    PressFacebookButton(Ada);
    AcknowledgeOutcome(Ada);
    // Nothing was taken since the boot, so the count covers the cancelled attempt too.
    EXPECT_EQ(Ada.TakeErrors().size(), 2);
    takeFailures();
    expectUnchanged("failed to log in");
    EXPECT_THAT(failures, ElementsAre("FbLogin FAIL User cancelled", StartsWith("FbLogin FAIL ")));
    // Neither attempt got as far as the server, which knows no account for this login.
    EXPECT_FALSE(Server.Credentials.UserOfLogin(LoginType::Facebook, "100200300400500"));

    // A reply that is lost: the server may have linked, but the device keeps its account.
    facebook.Settings.Outcome = Providers::FacebookLoginOutcome::Success;
    // The third argument picks out the link request, so that one gets the 500.
    Ada.Link.AnswerWith(500, "", "link-external-login");
    PressFacebookButton(Ada);
    // A fixed time instead of AcknowledgeOutcome, which would wait for a success panel's button.
    StepFor(3s);
    EXPECT_THAT(Ada.TakeErrors(), testing::Contains("The link request brought no reply."));
    Ada.Link.Conditions().AlterResult = {};
    expectUnchanged("the link was refused");

    Ada.Link.Conditions().IsCut = true;
    PressFacebookButton(Ada);
    StepFor(15s);
    Ada.Link.Conditions().IsCut = false;
    // The link is back for five seconds before the check, so a request sent late would have time
    // to show its effect.
    StepFor(5s);
    Ada.TakeErrors();
    expectUnchanged("the link could not be sent");

    // Nothing was left in the way.
    PressFacebookButton(Ada);
    // Linking now succeeds, also if the server had already linked the account when its reply was
    // lost.
    AcknowledgeOutcome(Ada);
    EXPECT_TRUE(IsLinked(Ada));
}

} // namespace
} // namespace Game::Facebook
