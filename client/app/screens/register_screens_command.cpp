/*
 * Gives the single-screen service the scenes that make up each screen and popup, under the name by
 * which it is later opened. Two small lambdas build the records, and the list below them calls one
 * or the other for each name. A new screen needs a line in that list before its name can be
 * opened.
 */
#include "client/app/screens/register_screens_command.h"

#include "client/app/names/scene_names.h"
#include "client/app/names/screen_names.h"
#include "client/framework/screen/i_single_screen_service.h"

namespace Game::Common {

void RegisterScreensCommand::Execute(const Payload&) {
    auto& screens = GetService<ISingleScreenService>();
    // Takes any number of scenes and keeps their order: Game is registered with the two scenes
    // Game and GameUI.
    const auto screen = [&screens](std::string_view name, auto... scenes) {
        screens.RegisterScreen({std::string(name), {SceneData(scenes)...}});
    };
    // A popup has exactly one scene, and its SceneData carries a true that those of the screens do
    // not pass.
    const auto popup = [&screens](std::string_view name, std::string_view overlay) {
        screens.RegisterPopup({std::string(name), {SceneData(overlay, true)}});
    };

    screen(ScreenNames::Startup, SceneNames::Startup);
    screen(ScreenNames::Home, SceneNames::Home);
    screen(ScreenNames::BoosterSelection, SceneNames::BoosterSelection);
    screen(ScreenNames::BoosterUnlocked, SceneNames::BoosterUnlocked);
    screen(ScreenNames::Ladder, SceneNames::Ladder);
    screen(ScreenNames::Game, SceneNames::Game, SceneNames::GameUI);
    screen(ScreenNames::Matchmaking, SceneNames::Matchmaking);
    popup(ScreenNames::MatchMakingSeparatorPopup, SceneNames::MatchMakingSeparatorOverlay);
    screen(ScreenNames::UpdateRequired, SceneNames::UpdateRequired);
    screen(ScreenNames::GameEnd, SceneNames::GameEnd);
    screen(ScreenNames::LadderRewardReveal, SceneNames::LadderRewardReveal);
    popup(ScreenNames::ObjectRevealPopup, SceneNames::ObjectReveal);
    popup(ScreenNames::NotificationRequestPopup, SceneNames::NotificationRequestOverlay);
    screen(ScreenNames::WinnersWheel, SceneNames::WinnersWheel);
    popup(ScreenNames::OnFirePopup, SceneNames::OnFirePopupOverlay);
    popup(ScreenNames::FacebookLoginAdvicePopup, SceneNames::FacebookLoginAdvicePopup);
    popup(ScreenNames::FacebookLogoutAreYouSurePopup, SceneNames::FacebookLogoutAreYouSurePopup);

    // Reported last, so that completion means every name above is registered.
    Completed();
}

} // namespace Game::Common
