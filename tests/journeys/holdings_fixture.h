#pragma once

#include "client/net/user/i_user_data_service.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/image.h"
#include "tests/journeys/play_loop_fixture.h"

namespace Game::Screens {

/// One player, for the screens on which gold and boosters are won and spent.
class HoldingsFixture : public PlayLoopFixture {
protected:
    static constexpr std::string_view Refusal = R"({"messages":[{"text":"No.","type":2}]})";

    /// Starts the game again after a change on the server.
    void Restart(const std::function<void(LocalServer::Account&)>& change) {
        EditAccount(Ada, change);
        Boot(Ada);
    }

    LocalServer::Account OnServer() {
        return Server.Accounts.Load(Ada.GetService<Network::IUserDataService>().UserId().value());
    }

    /// The second tap lands on whatever is in that place by then.
    void TapTwice(std::string_view path) {
        const Vector2 place = Ada.Find(path).WorldPosition();
        Ada.Tap(path);
        Ada.Touch().Tap(place);
    }

    std::string SpriteOf(std::string_view path) { return Ada.Find(path).Get<Image>().GetSprite().Name(); }

    TestClient& Ada = BootRegular();
};

} // namespace Game::Screens
