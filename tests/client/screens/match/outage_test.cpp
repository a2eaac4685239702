/*
 * Fires the events of a lost connection and of a missing rival at the match screen, steps time,
 * and reads the two panels, the messages sent to the hub and the analytics lines. The fixture is
 * itself the connection checker that the client asks, so a test cuts the internet by clearing
 * HasInternet. Hub.IsOpen and Hub.IsServerGone set the server's side apart from that.
 */
#include "client/net/connectivity/i_connection_checker_service.h"
#include "tests/client/screens/match/match_screen_fixture.h"

namespace Game::Screens {
namespace {

class Outage : public MatchScreenFixture, private Network::IConnectionCheckerService {
protected:
    // The base is private, so the conversion works only inside the class. The constructor runs
    // before a test body can open its match.
    Outage() { Parts.Services.Replace<IConnectionCheckerService>(static_cast<IConnectionCheckerService&>(*this)); }

    void FireAndWait(std::string_view eventName, float seconds) {
        Fire(eventName);
        StepSeconds(seconds);
    }

    // Finds the text by its path whether or not the panel is shown, so a closed panel can still be
    // asked what it last counted to.
    std::string Countdown(std::string_view panel) {
        return At(panel).Child("Popup/Panel/Content/Countdown/Clock/Time").Get<Text>().GetText();
    }

    // Counts the lines that contain the text anywhere, so a name that is part of a longer one
    // counts for both.
    int CountReports(std::string_view text) {
        const auto holdsText = [text](const std::string& line) { return line.find(text) != std::string::npos; };
        return static_cast<int>(std::ranges::count_if(Analytics.Lines(), holdsText));
    }

    bool HasInternet = true;

private:
    void OnConnectionStatusChanged(bool, Network::NetworkReachability) override {}
    bool IsConnected() const override { return HasInternet; }
};

TEST_F(Outage, ReconnectsShareOneBudgetAndEndInASurrender) {
    OpenIdleScreen();
    FireAndWait(EventNames::GameReconnectInitiated, 19);
    FireAndWait(EventNames::GameReconnectFinished, 5);
    EXPECT_FALSE(Sees("Reconnect/Popup"));

    // The second outage goes on from what the first one left. With the 5 s in between charged in
    // full, 24.5 s would be gone and far fewer than 14 s left.
    FireAndWait(EventNames::GameReconnectInitiated, 0.5f);
    EXPECT_EQ(Countdown("Reconnect"), "You forfeit in 14 s");
    EXPECT_EQ(CountSent(GameMessageTag::GameSurrender), 0);
    StepSeconds(16);
    EXPECT_EQ(CountSent(GameMessageTag::GameSurrender), 1);
    EXPECT_EQ(CountReports("TechnicalLossClosedByAutoSurrender"), 1);
    EXPECT_FALSE(Sees("Reconnect/Popup"));
}

TEST_F(Outage, ALingeringPanelNeitherClosesANewOutageNorSurrenders) {
    OpenIdleScreen();
    FireAndWait(EventNames::GameReconnectInitiated, 1);
    FireAndWait(EventNames::GameReconnectFinished, 0.5f);
    // The old panel is still closing after 0.5 s. Had that closing been carried through, the popup
    // would be gone here.
    FireAndWait(EventNames::GameReconnectInitiated, 33);
    EXPECT_TRUE(Sees("Reconnect/Popup"));

    FireAndWait(EventNames::GameReconnectFinished, 2);
    // The clock had reached 0 when the connection came back, and the hidden panel keeps that last
    // text. No surrender may follow.
    EXPECT_EQ(Countdown("Reconnect"), "You forfeit in 0 s");
    EXPECT_EQ(CountSent(GameMessageTag::GameSurrender), 0);
    EXPECT_FALSE(Sees("Reconnect/Popup"));
}

TEST_F(Outage, WithoutTheHubOrTheInternetTheWayHomeIsOffered) {
    OpenIdleScreen();
    const auto& leavings = Watch(EventNames::OpenHomeScreen);
    Hub.IsOpen = false;
    // 36 s outlast the budget, but a closed hub can take no surrender.
    FireAndWait(EventNames::GameReconnectInitiated, 36);
    Hub.IsOpen = true;
    HasInternet = false;
    // Now the hub is open and the internet is missing, which has to hold the surrender back just
    // as well.
    FireAndWait(EventNames::GameReconnectInitiated, 1);
    EXPECT_EQ(CountSent(GameMessageTag::GameSurrender), 0);

    Tap("GoHome");
    EXPECT_EQ(leavings.size(), 1u);
    EXPECT_EQ(CountReports("TechnicalLossClosedByContinueButton"), 1);
}

// A server that is not there forfeits nobody, and the panel does not say that it will; the budget stays the same.
TEST_F(Outage, AServerThatIsAwayIsWaitedForWithoutAForfeit) {
    OpenIdleScreen();
    Hub.IsOpen = false;
    Hub.IsServerGone = true;
    FireAndWait(EventNames::GameReconnectInitiated, 1.5f);
    EXPECT_EQ(Countdown("Reconnect"), "Waiting for the server: 33 s");
    // Back, the server has ended the match: its end is on its way.
    Hub.IsServerGone = false;
    StepSeconds(1);
    EXPECT_EQ(Countdown("Reconnect"), "Waiting for the server: 32 s");

    StepSeconds(33);
    EXPECT_EQ(At("Reconnect").Child("Popup/Panel/Content/Expired/Hint").Get<Text>().GetText(),
              "The server is not back yet. A match that it cannot finish costs you nothing.");
    EXPECT_TRUE(Sees("GoHome"));
    EXPECT_EQ(CountSent(GameMessageTag::GameSurrender), 0);
}

TEST_F(Outage, TheRivalIsMissedAfterABufferForAsLongAsTheServerWaitsAtEachTurnsEnd) {
    OpenIdleScreen();
    FireAndWait(EventNames::TechnicalWinInitiated, 2);
    FireAndWait(EventNames::TechnicalWinFinished, 0.1f);
    // The first absence of 2 s opens nothing, yet its end is reported as a close. The second one
    // starts the buffer anew: at 2.5 s the panel is not open, at 3.5 s it is.
    FireAndWait(EventNames::TechnicalWinInitiated, 2.5f);
    EXPECT_EQ(CountReports("TechnicalWinOpened"), 0);
    EXPECT_EQ(CountReports("TechnicalWinClosed"), 1);

    StepSeconds(1);
    EXPECT_TRUE(Sees("TechnicalWin/Popup"));
    EXPECT_EQ(Countdown("TechnicalWin"), "You win in 16 s");

    StepSeconds(16.6f);
    EXPECT_TRUE(Sees("Expired/GoHome"));

    // The player's own outage takes the place of the panel about the rival.
    FireAndWait(EventNames::GameReconnectInitiated, 0.1f);
    EXPECT_FALSE(Sees("TechnicalWin/Popup"));
}

TEST_F(Outage, NeverShowsAgainstTheClientsOwnBot) {
    OpenMatch({.ShowsScreen = true});
    Fire(EventNames::GameReconnectInitiated);
    FireAndWait(EventNames::TechnicalWinInitiated, 4);
    EXPECT_FALSE(Sees("Reconnect/Popup") || Sees("TechnicalWin/Popup"));
}

} // namespace
} // namespace Game::Screens
