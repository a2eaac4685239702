/*
 * Drives buttons, a toggle and a slider through simulated fingers and checks which gestures they
 * report. Input mostly goes through the User() driver, and through raw backend events where the
 * exact order or an off-screen point matters. AddButton counts clicks in a shared counter, so a
 * test can add several buttons and still check one total. Component signals are connected with an
 * owner object, which matters where a test destroys the screen.
 */
#include "platform/engine/ui/controls/button.h"

#include "platform/engine/input/input.h"
#include "platform/engine/ui/controls/slider.h"
#include "platform/engine/ui/controls/toggle.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/user_interface.h"
#include "ui_fixture.h"

namespace Platform::Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ButtonTest : public UiFixture {
protected:
    // The listener belongs to the root and not to the button, and it writes to this fixture's
    // counter. Buttons added later in the same test add to the same count.
    Button& AddButton(std::string_view yaml = "template: UI/Button") {
        auto& button = Add(yaml).Get<Button>();
        button.Clicked.Connect(Root(), [this] { ++Clicks; });
        return button;
    }

    int Clicks = 0;
};

TEST_F(ButtonTest, ClicksOnlyWhenTheFingerGoesDownAndLiftsOnIt) {
    AddButton();
    // Neither half of a click is enough: the first drag starts on the button and lifts off it, the
    // second starts outside and lifts on it.
    User().Drag(Middle, {0, 0});
    User().Drag({0, 0}, Middle);
    EXPECT_EQ(Clicks, 0);

    User().Press(Middle);
    User().MoveTo({0, 0});
    // The finger comes back one unit inside the top edge, as the template is 150 high and half of
    // that is 75. Drawn at 0.9 the half height is only 67.5, so a touch area that shrank with the
    // picture would miss this point.
    User().MoveTo(Middle + Vector2{219, 74});
    User().Release();
    EXPECT_EQ(Clicks, 1) << "the squash must not shrink what can be touched";
}

TEST_F(ButtonTest, AnInterruptedPressNeverClicks) {
    // The ways a press can lose its button before the finger lifts: it is disabled, hidden or
    // destroyed, the touches are cancelled, or something new covers it.
    const std::function<void(Button&)> interruptions[] = {
        [](Button& button) { button.SetInteractable(false); },
        [](Button& button) { button.Object().SetActive(false); },
        [](Button& button) { button.Object().Destroy(); },
        [this](Button&) { GetEngine().Use<UserInterface>().Touches().CancelTouches(); },
        [this](Button&) { Add("style: dimmer"); },
    };
    for (const auto& interrupt : interruptions) {
        Button& button = AddButton();
        User().Press(Middle);
        interrupt(button);
        // A frame passes between the interruption and the lift, so the release meets a screen that
        // has already taken the change in.
        Step();
        User().Release();
    }
    EXPECT_EQ(Clicks, 0);
}

TEST_F(ButtonTest, ThePartOffTheScreenAndAGraphicSwitchedOffTakeNoTouch) {
    // Anchored left with its pivot in the middle, the 400 wide button spans X from -200 to 200.
    // The point (-100, 960) is thus on the button but off the screen.
    Button& button = AddButton("{template: UI/Button, rect: {anchor: left, size: [400, 150]}}");
    bool sawPress = false;
    GetEngine().Use<Input>().FingerDown.Connect(Root(), [&](const SharedFinger&) { sawPress = true; });
    for (const PointerPhase phase : {PointerPhase::Down, PointerPhase::Up}) {
        Backend().Send(PointerEvent{phase, 1, {-100, 960}});
        Step();
    }
    EXPECT_FALSE(sawPress);
    EXPECT_EQ(NameAt({-100, 960}), "nothing");

    User().Tap({100, 960});
    // The image is what catches the touch, so switching that off makes the button unreachable and
    // the second tap leaves the count at 1.
    button.Object().Get<Image>().SetTakesTouches(false);
    EXPECT_EQ(NameAt({100, 960}), "nothing");
    User().Tap({100, 960});
    EXPECT_EQ(Clicks, 1);
}

TEST_F(ButtonTest, TwoFingersOnItClickOnce) {
    AddButton();
    // Both fingers go down before either lifts, and no frame runs between the events, so the
    // presses overlap.
    for (const PointerPhase phase : {PointerPhase::Down, PointerPhase::Up}) {
        for (const int pointer : {1, 2}) Backend().Send(PointerEvent{phase, pointer, Middle});
    }
    Step(3);
    EXPECT_EQ(Clicks, 1);
}

TEST_F(ButtonTest, AHandlerMayDestroyTheScreenAndThrow) {
    Button& button = AddButton();
    // This handler removes the screen that holds the button whose signal is still being sent, and
    // then throws.
    button.Clicked.Connect(button, [this] {
        Root().Destroy();
        throw std::runtime_error("broken handler");
    });
    bool sawLift = false;
    // The listener belongs to a separate object because the root is gone by the time the lift is
    // reported. It shows that the exception did not stop the rest of the input handling.
    GetEngine().Use<Input>().FingerUp.Connect(Create(), [&](const SharedFinger&) { sawLift = true; });

    User().Tap(button.Object());
    User().Tap(Middle);

    EXPECT_EQ(Clicks, 1);
    EXPECT_TRUE(sawLift);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken handler")));
}

TEST_F(ButtonTest, SquashesUnderAFingerAndSpringsBackEvenInAPausedGame) {
    const Button& button = AddButton();
    // Starts from an untouched context and reads the vertical scale that the button applies when
    // drawn, where 1 means no squash.
    const auto drawnHeight = [&button] {
        UiContext context;
        button.Decorate(context);
        return context.ToScreen.AxisY.Y;
    };
    // With game time stopped, the squash can only move if it runs on unscaled time.
    GetEngine().Time().SetScale(0);

    User().Press(Middle);
    Step(10);
    EXPECT_NEAR(drawnHeight(), 0.9, 0.01);
    User().Release();
    StepSeconds(1.5f);
    EXPECT_EQ(drawnHeight(), 1);
}

class Door final : public Component, public IActionSource {
public:
    // The returned function keeps a pointer to this door, so it must not be called after the door
    // is gone. An unknown name gives an empty function.
    std::function<void()> FindAction(std::string_view name) override {
        if (name == "Open") return [this] { IsOpen = true; };
        return {};
    }

    bool IsOpen = false;
};

TEST_F(ButtonTest, RunsTheActionsBoundInTheScene) {
    Button& button = AddButton(R"(
        button: {onClick: [{target: Note, action: Activate}]}
        children: [{name: Note, active: false}])");
    // With all listeners gone the tap still activates the note, so actions bound in the scene do
    // not depend on the Clicked connections.
    button.Clicked.DisconnectAll();
    User().Tap(button.Object());
    EXPECT_TRUE(button.Object().Child("Note").IsActive());

    // The action is bound before the object has a Door, which reports an error at load. It still
    // works once the component is added, so the name is looked up again later.
    SceneObject& door = Add("button: {onClick: [{target: ., action: Open}]}");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("has no action \"Open\"")));
    door.Add<Door>();
    User().Tap(door);
    EXPECT_TRUE(door.Get<Door>().IsOpen);
}

TEST_F(ButtonTest, TheDriverNamesWhatIsInTheWay) {
    const Button& button = AddButton();
    Add("template: UI/Popup");
    EXPECT_THAT([&] { User().Tap(button.Object()); }, testing::ThrowsMessage<std::logic_error>(HasSubstr("Panel")));
}

TEST_F(ButtonTest, AToggleReportsOnlyTheUsersChanges) {
    auto& toggle = Add("template: UI/Toggle").Get<Toggle>();
    std::vector<bool> changes;
    toggle.Changed.Connect(Root(), [&](bool isOn) { changes.push_back(isOn); });

    // Setting the value from code is silent. The two taps then report off and on, which leaves the
    // knob on the right once its movement has had a second to finish.
    toggle.SetOn(true);
    User().Tap(toggle.Object());
    User().Tap(toggle.Object());
    StepSeconds(1);

    EXPECT_THAT(changes, ElementsAre(false, true));
    EXPECT_GT(toggle.Object().Child("Travel/Knob").WorldPosition().X, Middle.X);
}

TEST_F(ButtonTest, ASlidersKnobStaysUnderTheFinger) {
    auto& slider = Add("template: UI/Slider").Get<Slider>();
    // Starts outside the slider's range, so a signal that never came cannot pass for a real value.
    float reported = -1;
    slider.Changed.Connect(Root(), [&](float value) { reported = value; });

    // The middle stands for 0.5, so 120 units giving another 0.25 means the knob travels 480 in
    // all. The later drag ends far left of that travel and is held at 0.
    User().Tap(Middle + Vector2{120, 0});
    EXPECT_FLOAT_EQ(reported, 0.75f);
    EXPECT_FLOAT_EQ(slider.Object().Child("Travel/Knob").WorldPosition().X, Middle.X + 120);

    User().Drag(Middle, {0, 0});
    EXPECT_EQ(reported, 0);
    EXPECT_EQ(slider.Object().Child("Track/Fill").Get<Image>().FillAmount(), 0);
}

} // namespace
} // namespace Platform::Engine
