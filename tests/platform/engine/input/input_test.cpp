/*
 * Feeds raw pointer and key events to the backend and checks what the input module reports frame
 * by frame. SetUp connects all the finger signals to one list of lines such as "down 0:10",
 * meaning signal, finger index and x. Events wait until the next Step, and NextFrame returns the
 * reports of that one frame, in order.
 */
#include "platform/engine/input/input.h"

#include "tests/support/engine/engine_fixture.h"

namespace Platform::Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum PointerPhase;

class InputTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        Record(GetInput().FingerDown, "down");
        Record(GetInput().FingerUpdated, "at");
        Record(GetInput().FingerUp, "up");
        Record(GetInput().FingerTapped, "tap");
        Record(GetInput().FingerSwiped, "swipe");
    }

    Input& GetInput() { return GetEngine().Use<Input>(); }

    void Send(PointerPhase phase, float x, std::int64_t pointer = 7) {
        Backend().Send(PointerEvent{phase, pointer, {x, 0}});
    }

    std::vector<std::string> NextFrame() {
        // Reports from earlier frames, including those run by Step or StepSeconds directly, are
        // dropped here.
        _reports.clear();
        Step();
        return _reports;
    }

    // Shares the finger last reported, so its final state can still be read after it has lifted.
    SharedFinger LastFinger;

private:
    void Record(Signal<const SharedFinger&>& signal, std::string name) {
        signal.Connect(GetInput(), [this, name](const SharedFinger& finger) {
            _reports.push_back(fmt::format("{} {}:{:.0f}", name, finger->Index, finger->Position.X));
            LastFinger = finger;
        });
    }

    std::vector<std::string> _reports;
};

// All three events arrive before one frame, but a frame reports a single stage of the touch: down
// at 10, then the move, then the lift. The position 60 is overtaken by 200, so Delta is 200 - 10 =
// 190.
TEST_F(InputTest, SpreadsAFlickWithinOneFrameOverThree) {
    Send(Down, 10);
    Send(Moved, 60);
    Send(Up, 200);

    EXPECT_THAT(NextFrame(), ElementsAre("down 0:10", "at 0:10"));
    EXPECT_THAT(NextFrame(), ElementsAre("at 0:200"));
    EXPECT_EQ(LastFinger->Delta.X, 190);
    EXPECT_THAT(NextFrame(), ElementsAre("up 0:200", "swipe 0:200"));
    EXPECT_THAT(NextFrame(), IsEmpty());

    EXPECT_FALSE(LastFinger->IsDown);
    EXPECT_EQ(LastFinger->TotalDelta().X, 190);
}

TEST_F(InputTest, OnlyAShortTouchIsATap) {
    Send(Down, 10);
    Send(Up, 10);
    // This frame reports the touch going down; the lift waits for the next one.
    Step();
    EXPECT_THAT(NextFrame(), ElementsAre("up 0:10", "tap 0:10"));

    Send(Down, 10);
    // After a second of holding, the lift is reported without a tap, although the finger never
    // moved.
    StepSeconds(1);
    EXPECT_THAT(NextFrame(), ElementsAre("at 0:10"));
    Send(Up, 10);
    EXPECT_THAT(NextFrame(), ElementsAre("up 0:10"));
}

TEST_F(InputTest, FingersKeepTheirIndexAndFreeItWhenTheyLift) {
    Send(Down, 1, 100);
    Send(Down, 2, 200);
    StepSeconds(1);
    Send(Up, 1, 100);
    EXPECT_THAT(NextFrame(), ElementsAre("up 0:1", "at 1:2"));
    // Index 0 became free when pointer 100 lifted, so the new pointer takes it, while pointer 200
    // keeps index 1. The newcomer is reported after the finger already down.
    Send(Down, 3, 300);
    EXPECT_THAT(NextFrame(), ElementsAre("at 1:2", "down 0:3", "at 0:3"));
}

TEST_F(InputTest, SurvivesLostAndStrayEvents) {
    Send(Up, 5);
    Send(Moved, 5);
    EXPECT_THAT(NextFrame(), IsEmpty());

    Send(Down, 1);
    StepSeconds(1);
    // The same pointer goes down twice, so its lift was lost. The old touch is ended first, at its
    // last position 1, and the new one starts a frame later.
    Send(Down, 2);
    EXPECT_THAT(NextFrame(), ElementsAre("up 0:1"));
    EXPECT_THAT(NextFrame(), ElementsAre("down 0:2", "at 0:2"));
}

TEST_F(InputTest, AKeyCountsAsPressedForOneFrameUnlessItRepeatsOrTypes) {
    const auto counts = [this](KeyEvent key) {
        Backend().Send(key);
        Step();
        return GetInput().WasPressed(Key::Space);
    };
    EXPECT_TRUE(counts({.Pressed = Key::Space}));
    // The press of Space from the previous call has lapsed by this frame, so asking for Space
    // again gives false.
    EXPECT_FALSE(counts({.Pressed = Key::Enter}));
    EXPECT_FALSE(counts({.Pressed = Key::Space, .IsRepeat = true}));
    GetInput().SetTyping(true);
    EXPECT_FALSE(counts({.Pressed = Key::Space}));
}

} // namespace
} // namespace Platform::Engine
