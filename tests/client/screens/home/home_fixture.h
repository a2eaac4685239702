#pragma once

#include "client/app/names/event_names.h"
#include "client/app/names/screen_names.h"
#include "client/net/user/i_user_data_service.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"
#include "platform/engine/ui/rect_transform.h"
#include "tests/support/journey/journey_fixture.h"

namespace Game::Screens {

/// One player on the home screen. The screens that it leads to stay shut, so a test watches for their events.
class HomeFixture : public Testing::JourneyFixture {
protected:
    HomeFixture() {
        for (const std::string_view leaving :
             {EventNames::OpenMatchmakingScreen, EventNames::OpenBoosterSelectionScreen,
              EventNames::OpenWinnersWheelScreen, EventNames::OpenFacebookLoginAdvicePopup,
              EventNames::CheckAndRequestNotificationAuthorization}) {
            Ada.Settings.Parts.Commands.Unbind(leaving);
        }
    }

    /// Starts the game, or starts it again, with the tutorial behind the player.
    void Visit() {
        Ada.Start();
        Ada.GetService<Tutorial::IGameTutorialService>().CompleteTutorial();
        AwaitHome();
    }

    /// Starts it again after a change on the server.
    void VisitWith(const std::function<void(LocalServer::Account&)>& change) {
        if (!Ada.IsRunning()) Visit();
        EditAccount(Ada, change);
        Visit();
    }

    void AwaitHome() {
        StepUntil([this] { return Ada.HasBooted() && Ada.IsShown("PlayButton"); });
        TakeReports();
    }

    /// Also waits for whatever the tap sets moving.
    void TapAndWait(std::string_view path) {
        Ada.Tap(path);
        StepFor(1s);
    }

    /// What was reported since the last call.
    std::vector<std::string> TakeReports() {
        auto lines = Ada.Analytics.Lines();
        Ada.Analytics.Events.clear();
        return lines;
    }

    RectTransform& RectOf(std::string_view path) { return RectTransform::Of(Ada.Find(path)); }

    Testing::TestClient& Ada = AddClient();
};

} // namespace Game::Screens
