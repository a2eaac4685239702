/*
 * Drives the match screen with events and stepped waits, then checks what its round banner and its
 * text feedback say. Banner opens an idle screen before each test and gathers the completion
 * events, so a test can tell an announcement that ran to its end from one that was dropped.
 * Feedback looks at every frame instead and reduces what it sees to a list of texts, because there
 * the order matters and not the exact moment.
 */
#include "client/board_view/shuffle/shuffle_events.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"
#include "platform/engine/ui/rect_transform.h"
#include "tests/client/screens/match/match_screen_fixture.h"

namespace Game::Screens {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Banner : public MatchScreenFixture {
protected:
    void SetUp() override {
        OpenIdleScreen();
        StepSeconds(1);
    }

    // A hidden strip counts as height 0, so the tests check for a closed banner and for its size
    // with the same call.
    float Height() { return IsShown("RoundBanner/Strip") ? At("RoundBanner/Strip").Get<RectTransform>().Size().Y : 0; }

    // The reference is taken once, before SetUp opens the screen, and read again after later
    // events, so the list behind it has to stay in place and grow.
    const std::vector<Payload>& _completions = Watch(EventNames::RoundBannerAnimationCompleted);
};

TEST_F(Banner, AnnouncesTheRoundAndThenTheTurnUntilTheTurnStarts) {
    EXPECT_THAT(Words("RoundBanner"), ElementsAre("Waiting for your rival..."));

    ChangeTurn({.IsPlayerTurn = true, .IsNewRound = true, .CurrentRound = 1});
    StepSeconds(1.4f);
    EXPECT_THAT(Words("RoundBanner"), ElementsAre("ROUND 1"));
    // One line of text makes the strip 268 high; the second line below brings it to 532.
    EXPECT_EQ(Height(), 268);

    StepSeconds(5);
    EXPECT_THAT(Words("RoundBanner"), ElementsAre("ROUND 1", "YOUR TURN"));
    EXPECT_EQ(Height(), 532);

    // The completion comes between 0.1 and 0.2 s after the turn starts, while the strip may take
    // until 0.6 s to close.
    Fire(EventNames::TurnStarted);
    StepSeconds(0.1f);
    EXPECT_THAT(_completions, IsEmpty());
    StepSeconds(0.1f);
    EXPECT_THAT(_completions, SizeIs(1));
    StepSeconds(0.4f);
    EXPECT_EQ(Height(), 0);

    // Without IsNewRound there is no round line, so the strip is back to the height of one line.
    ChangeTurn({.CurrentRound = 1});
    StepSeconds(3);
    EXPECT_THAT(Words("RoundBanner"), ElementsAre("RIVAL'S TURN"));
    EXPECT_EQ(Height(), 268);
}

TEST_F(Banner, TheFinalRoundLightsUpButLeavesTheBoardOnceItsTurnStarts) {
    ChangeTurn({.IsNewRound = true, .CurrentRound = 3, .IsFinalRound = true});
    StepSeconds(0.6f);
    EXPECT_THAT(Words("RoundBanner"), ElementsAre("FINAL ROUND"));
    EXPECT_TRUE(IsShown("RoundBanner/Strip/FinalLight"));

    StepSeconds(2);
    EXPECT_THAT(Words("RoundBanner"), ElementsAre("FINAL ROUND", "RIVAL'S TURN"));
    Fire(EventNames::TurnStarted);
    StepSeconds(0.2f);
    EXPECT_THAT(Words("RoundBanner"), IsEmpty());
    EXPECT_THAT(_completions, SizeIs(1));
    StepSeconds(0.4f);
    EXPECT_EQ(Height(), 0);
}

TEST_F(Banner, ATurnThatStartsBeforeItsAnnouncementIsOpenStillClosesIt) {
    // The first pass starts the turn before it is announced, the second one 1 s after. Both must
    // still show the round, close within 2.7 s and complete once, which makes two completions in
    // the end.
    for (const bool startsFirst : {true, false}) {
        if (startsFirst) Fire(EventNames::TurnStarted);
        ChangeTurn({.IsPlayerTurn = true, .IsNewRound = true, .CurrentRound = 2});
        StepSeconds(1);
        if (!startsFirst) Fire(EventNames::TurnStarted);
        EXPECT_THAT(Words("RoundBanner"), ElementsAre("ROUND 2"));

        StepSeconds(1.7f);
        EXPECT_EQ(Height(), 0) << startsFirst;
    }
    EXPECT_THAT(_completions, SizeIs(2));
}

TEST_F(Banner, TheStartOfASynchronisedTurnIsNotKeptForTheNextOne) {
    SyncTurn({.CurrentRound = 1});
    // If this start were remembered, the next announcement would close early, as in the first pass
    // of the test above. It must still be open after 3 s.
    Fire(EventNames::TurnStarted);
    StepSeconds(1);
    EXPECT_EQ(Height(), 0);

    ChangeTurn({.CurrentRound = 1});
    StepSeconds(3);
    EXPECT_EQ(Height(), 268);
}

TEST_F(Banner, ASurrenderOrAStartedTurnDropsAllAnnouncementsSilently) {
    const std::function<void()> interruptions[] = {[this] { Fire(EventNames::HideRoundBanner); },
                                                   [this] { SyncTurn({.CurrentRound = 1, .IsTurnStarted = true}); }};
    for (const auto& interrupt : interruptions) {
        ChangeTurn({.IsNewRound = true, .CurrentRound = 1});
        // The second announcement waits behind the first. Dropping only the visible one would let
        // this one appear during the 3 s wait below.
        ChangeTurn({.IsPlayerTurn = true, .CurrentRound = 1});
        StepSeconds(0.7f);
        interrupt();
        StepSeconds(0.3f);
        EXPECT_EQ(Height(), 0);
        StepSeconds(3);
        EXPECT_EQ(Height(), 0);
    }
    EXPECT_THAT(_completions, IsEmpty());
}

class Feedback : public MatchScreenFixture {
protected:
    /// What is said over the next seconds, in order.
    std::vector<std::string> Listen(float seconds) {
        // A text that stays for many frames is added once, because only a change from the last
        // entry counts. Frames without words are skipped, so a pause between two equal texts does
        // not split them.
        std::vector<std::string> said;
        for (float waited = 0; waited < seconds; waited += FrameSeconds) {
            Step();
            const std::vector<std::string> words = Words("TextFeedback");
            EXPECT_LE(words.size(), 1u);
            if (!words.empty() && (said.empty() || said.back() != words.front())) said.push_back(words.front());
        }
        return said;
    }
};

TEST_F(Feedback, SaysOneThingAtATimeInTheOrderOfTheEvents) {
    OpenIdleScreen();
    // An automatic shuffle says two things, "NO MORE MOVES!" and then "SHUFFLING!", while the
    // plain one at the end says only the second. The ExtraMoveReceived without a payload comes
    // right after one with a payload, and the list holds a single "EXTRA MOVE!" for the pair.
    Fire(EventNames::ShuffleResultReceived, Gameplay::ShuffleResultReceivedEvent{.IsAutoShuffle = true});
    Fire(EventNames::TurnTimesUp);
    Fire(EventNames::ExtraMoveReceived, Gameplay::ExtraMoveEvent{});
    Fire(EventNames::ExtraMoveReceived);
    Fire(EventNames::ShuffleResultReceived, Gameplay::ShuffleResultReceivedEvent{});

    EXPECT_THAT(Listen(7), ElementsAre("NO MORE MOVES!", "SHUFFLING!", "TIME'S UP!", "EXTRA MOVE!", "SHUFFLING!"));
    EXPECT_THAT(Words("TextFeedback"), IsEmpty());
}

TEST_F(Feedback, LeavesTheFirstExtraMovesToTheTutorial) {
    OpenIdleScreen();
    auto& tutorial = GetService<Tutorial::IGameTutorialService>();
    tutorial.ResetTutorial();
    for (int stage = 1; stage <= 2; ++stage) {
        // The stage itself tells when it is complete, so the number of its steps is not fixed
        // here. The assertion below makes sure that the first step of stage 3 is really due before
        // the silence is tested.
        for (int step = 1; !tutorial.IsStageComplete(stage); ++step) tutorial.CompleteStep(stage, step);
    }
    ASSERT_TRUE(tutorial.AreRequirementsMet(3, 1));

    Fire(EventNames::ExtraMoveReceived, Gameplay::ExtraMoveEvent{.IsPlayerTurn = true});
    EXPECT_THAT(Listen(1), IsEmpty());
}

} // namespace
} // namespace Game::Screens
