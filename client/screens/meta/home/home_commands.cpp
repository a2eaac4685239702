/*
 * Asks for the home screen, and prepares its drawings and scene before a fixed one-second pause,
 * so that the work falls behind the startup screen.
 */
#include "client/screens/meta/home/home_commands.h"

#include "client/app/names/scene_names.h"
#include "client/app/names/screen_names.h"
#include "client/framework/screen/i_single_screen_service.h"
#include "platform/engine/assets/asset_library.h"
#include "platform/engine/device/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/task/waits.h"

namespace Game::Screens {
namespace {

constexpr auto HomeScreenOpenDelay = 1000ms;

} // namespace

void OpenHomeScreenCommand::Execute(const Payload&) {
    GetService<ISingleScreenService>().OpenScreen(ScreenNames::Home);
    Completed();
}

Task DelayInitialHomeScreenCommand::Run(Payload) {
    // Set before the wait, during which the startup screen is to be seen.
    GetEngine().GetDevice().DrawsFrames = true;
    GetEngine().Get<Renderer>().WarmFolder("home");
    GetEngine().Assets().GetScene(SceneNames::Home);
    // Real time, so the pause lasts 1000 ms whatever the game's own clock does.
    co_await Delay(HomeScreenOpenDelay, Timeline::Real);
}

} // namespace Game::Screens
