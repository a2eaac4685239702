/*
 * Drives pointer input through whole engine frames and checks which framework events come out. One
 * test drags a finger and compares the fired names in order. The other holds two pointers down and
 * reads which fingers later frames report.
 */
#include "client/framework/event/framework_event_names.h"
#include "client/framework/input/touch_event.h"
#include "platform/engine/ui/touch/touch_driver.h"
#include "tests/support/framework/framework_fixture.h"

namespace Com::Orbelin::Framework {
namespace {

using namespace FrameworkEventNames;
using Names = std::vector<std::string_view>;
using TouchInput = Testing::FrameworkFixture;

constexpr Vector2 Start{500, 900};

TEST_F(TouchInput, AGestureFiresItsOneEventAndADiagonalNone) {
    Names fired;
    for (const auto name : {FingerDown, FingerUp, FingerTap, SwipeLeft, SwipeRight, SwipeUp, SwipeDown}) {
        Events().Subscribe(name, [&fired, name] { fired.push_back(name); });
    }

    // The longer axis decides: 200 across against 199 down is still a right swipe, while 200
    // against 200 fires neither a swipe nor a tap.
    const std::pair<Vector2, Names> cases[] = {
        {{0, 0}, {FingerDown, FingerUp, FingerTap}},
        {{-200, 60}, {FingerDown, FingerUp, SwipeLeft}},
        {{200, -199}, {FingerDown, FingerUp, SwipeRight}},
        {{60, 200}, {FingerDown, FingerUp, SwipeUp}},
        {{60, -200}, {FingerDown, FingerUp, SwipeDown}},
        {{200, 200}, {FingerDown, FingerUp}},
        {{-200, 200}, {FingerDown, FingerUp}},
    };
    for (const auto& [movement, expected] : cases) {
        TouchDriver(GetEngine(), [this] { Step(); }).Drag(Start, Start + movement);
        // The exchange empties the list, so each movement is judged alone.
        EXPECT_EQ(std::exchange(fired, {}), expected) << testing::PrintToString(movement);
    }
}

TEST_F(TouchInput, EachFingerIsReportedInEachFrame) {
    for (const int pointer : {1, 2}) Backend().Send(PointerEvent{PointerPhase::Down, pointer, Start});
    Step(2);
    // Watching starts two frames after the presses. Two more frames with two fingers give four
    // updates, indexed from 0 although the pointers are 1 and 2.
    const auto& updates = Watch(FingerUpdate);
    Step(2);

    std::vector<int> fingers;
    for (const Payload& update : updates) fingers.push_back(update.As<TouchEvent>().Finger->Index);
    EXPECT_THAT(fingers, testing::ElementsAre(0, 1, 0, 1));
}

} // namespace
} // namespace Com::Orbelin::Framework
