#pragma once

#include "client/app/names/screen_names.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"
#include "tests/support/journey/journey_fixture.h"

namespace Game::Ladder {

/// A player who has the tutorial behind them, on the home screen, with the real server.
class LadderFixture : public Testing::JourneyFixture {
protected:
    static constexpr const char* DefinitionsPath = "/ladder-definitions";
    static constexpr const char* ClaimPath = "/ladder/claim";
    static constexpr const char* Refusal = R"({"messages": [{"text": "Not now", "type": 3}]})";

    void FirstBoot() {
        Ada.Start();
        Ada.GetService<Tutorial::IGameTutorialService>().CompleteTutorial();
        StepUntil([this] { return Ada.HasBooted(); });
        StepFor(2s);
    }

    /// `rank` is the most trophies that she ever had.
    void RestartWith(int trophies, int rank) {
        EditAccount(Ada, [=](LocalServer::Account& account) {
            account.Trophies = trophies;
            account.Rank = rank;
        });
        Boot(Ada);
        StepFor(2s);
    }

    /// Until the ladder has scrolled and its bar has grown.
    void OpenLadder() {
        Ada.Tap("LadderButton");
        StepUntil([this] { return Ada.IsShown("LadderClose"); });
        StepFor(1200ms);
    }

    void CloseLadder() {
        Ada.Tap("LadderClose");
        StepUntil([this] { return Ada.IsShown("LadderButton"); });
        StepFor(2s);
    }

    Testing::TestClient& Ada = AddClient();
};

} // namespace Game::Ladder
