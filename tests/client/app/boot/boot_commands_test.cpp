/*
 * Runs boot commands directly on a test client and checks their effects from outside. One test
 * runs the same steps twice and then taps a button, counting scene objects, clicks and sounds; the
 * other opens the startup screen in two ways and reads the analytics lines.
 */
#include "client/app/boot/boot_commands.h"

#include "client/app/buttons/button_base.h"
#include "client/app/names/event_names.h"
#include "client/app/names/screen_names.h"
#include "client/app/screens/register_screens_command.h"
#include "client/framework/screen/i_single_screen_service.h"
#include "platform/engine/ui/touch/touch_driver.h"
#include "tests/support/client/client_fixture.h"

namespace Game {
namespace {

using BootSteps = Testing::ClientFixture;

struct CountingButton final : Common::ButtonBase {
    void OnButtonClicked() override { ++Clicks; }

    int Clicks = 0;
};

TEST_F(BootSteps, ASecondRunCreatesNothingSoAButtonClicksOnce) {
    const auto runSteps = [this] {
        RunCommand<CreateEventSystemCommand>(Events());
        RunCommand<CreateAudioListenerCommand>(Events());
        RunCommand<InitializeAudioServiceCommand>(Events());
        return GetEngine().Scenes().ObjectCount();
    };
    const std::size_t objectCount = runSteps();
    // The first run sets the count that the second must leave unchanged. Something created twice
    // could also show below, as a second click or a second sound for one tap.
    EXPECT_EQ(runSteps(), objectCount);

    auto& button = Build("{canvas: {}, children: [{template: UI/Button}]}").Child(0).Add<CountingButton>();
    TouchDriver(GetEngine(), [this] { Step(); }).Tap(button.Object());

    EXPECT_EQ(button.Clicks, 1);
    ASSERT_EQ(Backend().Audio().History().size(), 1);
    EXPECT_EQ(Backend().Audio().History().front().Name, "click");
}

TEST_F(BootSteps, TheStartupScreenReportsAVisitOnlyWhenItIsOpenedAsAScreen) {
    GetEngine().Scenes().Load("Startup");
    Step();
    RunCommand<Common::RegisterScreensCommand>(Events());
    GetService<ISingleScreenService>().OpenScreen(ScreenNames::UpdateRequired);
    Step(5);
    // The Startup scene was loaded directly and then left for another screen, which reports
    // nothing.
    EXPECT_THAT(Analytics.Lines(), testing::IsEmpty());

    Fire(EventNames::OpenStartupScreen);
    Step(5);
    // The line names the screen that is visited and then the one that was open before it.
    EXPECT_THAT(Analytics.Lines(), testing::ElementsAre("ScreenVisit SplashScreen UpdateRequired"));
}

} // namespace
} // namespace Game
