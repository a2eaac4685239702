#include "client/screens/meta/matchmaking/open_matchmaking_screen_command.h"

#include "client/app/names/scene_names.h"
#include "client/app/names/screen_names.h"
#include "client/framework/screen/i_single_screen_service.h"
#include "platform/engine/task/waits.h"

namespace Game::Screens {

Task OpenMatchmakingScreenCommand::Run(Payload event) {
    // A second tap would start a second search in the same scene.
    if (IsScreenOpen()) co_return;

    auto& screens = GetService<ISingleScreenService>();
    screens.OpenScreen(ScreenNames::Matchmaking, {{SceneNames::Matchmaking, event}});
    // If the screen must wait its turn, a popup would overtake it, and be closed by it.
    co_await Until([this] { return IsScreenOpen(); });
    screens.OpenPopup(ScreenNames::MatchMakingSeparatorPopup);
}

bool OpenMatchmakingScreenCommand::IsScreenOpen() const {
    const auto active = GetService<ISingleScreenService>().GetActiveScreen();
    return active && active->Name == ScreenNames::Matchmaking;
}

} // namespace Game::Screens
