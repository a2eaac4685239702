/*
 * Checks the overlay that shows floating messages and blocks touches. It arrives with a scene but
 * outlives it, so the fixture unloads that scene before each test and works with what remains.
 * Tests fire events and then read the height and opacity of the message plate.
 */
#include "client/app/names/event_names.h"
#include "client/app/overlays/floating_text_event.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/ui/touch/touch_driver.h"
#include "tests/support/client/client_fixture.h"

namespace Game::Common {
namespace {

constexpr std::string_view SceneWithOverlay = "- {name: Overlay, template: App/Overlay}";

/// The overlay, after the scene that brought it has gone.
class Overlay : public Testing::ClientFixture {
protected:
    void SetUp() override {
        LoadScene("First", SceneWithOverlay);
        Step();
        GetEngine().Scenes().Unload("First");
        Step();
        // The plate is found by its canvas group, the first one in the scenes. The checked access
        // throws if the overlay went away with its scene.
        Plate = GetEngine().Scenes().FindAll<CanvasGroup>().at(0)->Object();
    }

    float Height() const { return Plate->LocalPosition().Y; }
    float Alpha() const { return Plate->Get<CanvasGroup>().Alpha(); }

    Handle<SceneObject> Plate;
};

TEST_F(Overlay, AFloatingTextFadesInAndRisesAndVanishes) {
    EXPECT_EQ(Alpha(), 0);
    Fire(EventNames::ShowFloatingText, FloatingTextEvent{"Hello"});
    StepSeconds(1);
    EXPECT_FLOAT_EQ(Alpha(), 1);

    // That makes 2.95 seconds: the plate is about 200 units up and near its end. A tenth of a
    // second later it has vanished.
    StepSeconds(1.95f);
    EXPECT_NEAR(Height(), 200, 1);
    StepSeconds(0.1f);
    EXPECT_EQ(Alpha(), 0);
}

TEST_F(Overlay, ANewMessageStartsOverAndOutlastsTheOldOne) {
    Fire(EventNames::ShowFloatingText, FloatingTextEvent{"First"});
    StepSeconds(2);
    Fire(EventNames::ShowFloatingText, FloatingTextEvent{"Second", Color::Black(), -300});
    // The new message resets the plate at once, before any step: the given offset of -300 and no
    // opacity.
    EXPECT_EQ(Height(), -300);
    EXPECT_EQ(Alpha(), 0);

    // This is 4.9 seconds after the first message, whose own end would have hidden the plate at
    // about three. The height is again 200 above the start: -300 + 200 = -100.
    StepSeconds(2.9f);
    EXPECT_EQ(Plate->Child("Message").Get<Text>().GetText(), "Second");
    EXPECT_EQ(Plate->Child("Message").Get<Text>().GetColor(), Color::Black());
    EXPECT_NEAR(Height(), -100, 1);
    EXPECT_FLOAT_EQ(Alpha(), 1);
}

TEST_F(Overlay, TheBlockerTakesEveryTouchAndDoesNotCount) {
    auto& button = Build("{canvas: {order: 50}, children: [{template: UI/Button}]}").Child(0);
    const TouchDriver user(GetEngine(), [this] { Step(); });
    Fire(EventNames::ShowFloatingText, FloatingTextEvent{"A message takes no touches."});
    Step();
    EXPECT_TRUE(user.CanTouch(button));

    // Shown twice but hidden once: the single hide must free the button, so calls need not be
    // paired.
    Fire(EventNames::ShowBlocker);
    Fire(EventNames::ShowBlocker);
    EXPECT_FALSE(user.CanTouch(button));

    Fire(EventNames::HideBlocker);
    EXPECT_TRUE(user.CanTouch(button));
}

TEST_F(Overlay, ASecondOneGivesWayAndTextsStillFollowTheLanguage) {
    const std::size_t objectCount = GetEngine().Scenes().ObjectCount();
    LoadScene("Again", SceneWithOverlay);
    // Gives the second overlay time to notice the first and remove itself. The object count must
    // then return to its old value, so neither a duplicate nor any part of one stays behind.
    Step();
    GetEngine().Scenes().Unload("Again");
    Step();

    EXPECT_EQ(GetEngine().Scenes().ObjectCount(), objectCount);
    EXPECT_EQ(Build("{text: {key: Okay}}").Get<Text>().GetText(), "OK");
}

} // namespace
} // namespace Game::Common
