/*
 * Checks the booster cards of both players: how the bar rises, which state of a card is shown and
 * what a touch does. The first three tests fire booster, turn and tool events at a settled screen
 * on which both boosters were announced first. The last one plays a real match, where moves must
 * charge the booster before it can be armed and spent on a cell.
 */
#include "client/match/tools/tool_events.h"
#include "client/screens/match/boosters/booster_mediator.h"
#include "tests/client/screens/match/match_screen_fixture.h"

namespace Game::Screens {
namespace {

using namespace Gameplay;
using testing::Contains;

class BoosterBars : public MatchScreenFixture {
protected:
    static constexpr const char* Mine = "SafeArea/PlayerBooster";
    static constexpr const char* Rivals = "SafeArea/RivalBooster";

    void OpenWithBoosters() {
        // Both boosters need 5 charges, the 5 in "0/5". The turn goes to the local player at the
        // end, because a full card is usable only then.
        OpenSettledScreen();
        for (const bool isMine : {true, false})
            Fire(EventNames::BoosterInitialized, BoosterInitializedEvent{5, BoosterType::Thunder, isMine});
        ChangeTurn({.IsPlayerTurn = true});
    }

    void Charge(const std::string& playerId, int amount) {
        Fire(EventNames::SyncBooster, BoosterCountChangedEvent{playerId, amount});
        StepSeconds(0.5f);
    }

    /// The name of the state that is shown, or nothing.
    std::string StateOf(const char* widget) {
        std::string shown;
        // Joins the names of all active children, so two states shown at once give a name that
        // matches no expectation.
        for (const SceneObject* state : At(widget).Children()) shown += state->IsActive() ? state->Name() : "";
        return shown;
    }

    float Bar() { return At(Mine).Child("Charging/Bar").Get<Slider>().Value(); }
    std::string Counter(const char* widget) { return At(widget).Child("Charging/Bar/Label").Get<Text>().GetText(); }
    void PressCard() { Player().Touch().Tap(At(Mine).Child("Usable/BoosterButton")); }
};

TEST_F(BoosterBars, RiseOneArrivalAfterAnotherAndEmptyAtOnce) {
    OpenWithBoosters();
    EXPECT_EQ(Counter(Mine), "0/5") << "The match began after the cards were shown off.";

    Fire(EventNames::BoosterCountChanged, BoosterCountChangedEvent{MyId, 2});
    StepSeconds(1);
    // A new count alone does not move the bar, which rests at 0.23 when empty. The other 0.77 is
    // shared by the 5 charges: 2 of them give 0.538 and 4 give 0.846.
    EXPECT_FLOAT_EQ(Bar(), 0.23f);

    // Both arrivals are fired without a frame between them. After 0.19 s the bar must stand at the
    // first count, 2/5, and only later at 4/5, so the second rise waits for the first.
    Fire(EventNames::UpdateBoosterProgressBar, UpdateBoosterProgressBarEventData{});
    Fire(EventNames::BoosterCountChanged, BoosterCountChangedEvent{MyId, 4});
    Fire(EventNames::UpdateBoosterProgressBar, UpdateBoosterProgressBarEventData{});
    StepSeconds(0.19f);
    EXPECT_NEAR(Bar(), 0.23f + 0.77f * 2 / 5, 0.01f);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Bar(), 0.23f + 0.77f * 4 / 5);
    EXPECT_EQ(Counter(Mine), "4/5");
    EXPECT_EQ(Counter(Rivals), "0/5");

    // Going down to zero needs no progress event.
    Fire(EventNames::BoosterCountChanged, BoosterCountChangedEvent{MyId, 0});
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Bar(), 0.23f);
}

TEST_F(BoosterBars, CanBePressedOnlyInTheLocalTurnAndNotUnderTheHammer) {
    OpenWithBoosters();
    // A charge of 6 is more than the 5 needed and still leaves the card usable.
    Charge(MyId, 6);
    Charge(RivalId, 5);
    EXPECT_EQ(StateOf(Mine), "Usable");
    EXPECT_EQ(StateOf(Rivals), "Waiting");

    const ToolChangedInputStateEvent hammer{ToolType::Hammer, true};
    Fire(EventNames::ToolEnteredInputState, hammer);
    EXPECT_EQ(StateOf(Mine), "Waiting");
    Fire(EventNames::ToolExitedInputState, hammer);
    EXPECT_EQ(StateOf(Mine), "Usable");

    // The turn ends while the hammer is held, so putting the hammer away must not make the card
    // usable again.
    Fire(EventNames::ToolEnteredInputState, hammer);
    ChangeTurn({.IsPlayerTurn = false});
    Fire(EventNames::ToolExitedInputState, hammer);
    EXPECT_EQ(StateOf(Mine), "Waiting");
    EXPECT_EQ(StateOf(Rivals), "Waiting") << "Fading never swaps the rival's card.";

    SyncTurn({.CurrentRound = 1, .IsPlayerTurn = true});
    EXPECT_EQ(StateOf(Mine), "Usable");
}

TEST_F(BoosterBars, ShowNothingWhileTheTutorialLocksThem) {
    OpenWithBoosters();
    auto& widget = At(Mine).Get<BoosterViewController>();
    widget.LockForTutorialMode();
    // The charge sent during the lock is not made up for afterwards: the unlocked card counts from
    // 0/5.
    Charge(MyId, 5);
    ChangeTurn({.IsPlayerTurn = true});
    EXPECT_EQ(StateOf(Mine), "");

    widget.UnlockForTutorialMode();
    StepSeconds(0.5f);
    EXPECT_EQ(StateOf(Mine), "Charging");
    EXPECT_EQ(Counter(Mine), "0/5");
}

TEST_F(BoosterBars, AnAimedBoosterIsArmedPutBackAndUsedByTouch) {
    StartMatch({.MyBooster = BoosterType::Salvo, .BoosterCharge = 1, .RoundCount = 9, .ShowsScreen = true});
    // Plays moves in the colour that the booster collects until it holds a charge; one is enough
    // in this match. The condition is met only while the player can move, so the card is pressed
    // in the local turn.
    StepUntil([this] {
        if (!Player().CanMove()) return false;
        if (Rules().currentPlayerEntity().boosterBar().CurrentValue > 0) return true;
        Player().PlayMove(Rules().currentPlayerEntity().boosterCollectionColor().Color);
        return false;
    });
    StepSeconds(2);

    // The presses arm the booster, put it back and arm it again, which leaves it armed for the tap
    // on the cell below.
    for (const bool isArmed : {true, false, true}) {
        PressCard();
        StepSeconds(0.4f);
        EXPECT_EQ(IsShown("SafeArea/FocusPanels/Above"), isArmed);
    }
    EXPECT_THAT(Analytics.Lines(), Contains("UIClick BoosterActivateButton ButtonStateReadyAndActive"));

    const auto& uses = Watch(EventNames::BoosterUseResultReceived);
    Player().TapCell({3, 3});
    StepSeconds(0.6f);
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_FALSE(IsShown("SafeArea/FocusPanels/Above"));
    EXPECT_EQ(StateOf(Mine), "Charging");
}

} // namespace
} // namespace Game::Screens
