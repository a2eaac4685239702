/*
 * Checks a chain that plays tweens one after another, whatever the moment they are added, and that
 * copes with killed tweens, destruction and an owner ending its work. Each test tween lasts a
 * second and writes a capital letter at its start and a small one at its end, so a single string
 * tells the order and what was cut short.
 */
#include "client/app/tween/tween_chain.h"

#include "platform/engine/tween/tweens.h"
#include "tests/support/engine/engine_fixture.h"

namespace Game::Common {
namespace {

class TweenChainTest : public Testing::EngineFixture {
protected:
    /// Adds a second that notes its capital letter when it starts, and its small one when it completes.
    Tween Add(char letter) {
        const Tween tween = Sequence(GetEngine().Scenes())
                                .AppendInterval(1)
                                .OnStart([this, letter] { Played += static_cast<char>(std::toupper(letter)); })
                                .OnComplete([this, letter] { Played += letter; });
        Chain.AddAndPlay(tween);
        return tween;
    }

    // Declared before the chain, which is constructed from it and must be destroyed first.
    Owner Holder{GetEngine()};
    TweenChain Chain{Holder};
    std::string Played;
};

TEST_F(TweenChainTest, PlaysOneAfterAnotherWheneverTheyAreAdded) {
    Add('a');
    Add('b');
    StepSeconds(1.5f);
    Add('c');
    // Now at 2.9 seconds: a ended at 1, b at 2, and c has begun but not ended.
    StepSeconds(1.4f);
    EXPECT_EQ(Played, "AaBbC");
    EXPECT_TRUE(Chain.IsRunning());

    StepSeconds(0.3f);
    EXPECT_FALSE(Chain.IsRunning());
    // A chain that has run dry starts again with the next tween.
    Add('d');
    Step();
    EXPECT_EQ(Played, "AaBbCcD");
}

TEST_F(TweenChainTest, AKilledTweenCountsAsFinishedWhereverItIs) {
    Add('a').Kill();
    const Tween playing = Add('b');
    const Tween queued = Add('c');
    Add('d');
    Step(5);

    // The queued tween is killed before the playing one, so when b falls away the chain must skip
    // c and go on to d. A killed tween never writes its small letter.
    queued.Kill();
    playing.Kill();
    Step();
    EXPECT_EQ(Played, "BD");
}

TEST_F(TweenChainTest, DestroyDropsThePlayingTheQueuedAndTheJustAdded) {
    Add('a');
    Add('b');
    Step(5);
    Add('c');
    // At this point a is playing, b is queued and c has just been added. None of them writes
    // anything more, yet the chain still accepts d.
    Chain.Destroy();
    EXPECT_FALSE(Chain.IsRunning());

    Add('d');
    StepSeconds(4);
    EXPECT_EQ(Played, "ADd");
}

TEST_F(TweenChainTest, ItsOwnTweensMayAddToItAndDestroyIt) {
    // This callback joins the one set in Add, which still writes the small a. Destroying the chain
    // drops b, and the tweens added from inside callbacks play in turn.
    Add('a').OnComplete([this] {
        Chain.Destroy();
        Add('c').OnComplete([this] { Add('d'); });
    });
    Add('b');
    StepSeconds(4);
    EXPECT_EQ(Played, "AaCcDd");
}

TEST_F(TweenChainTest, BeginsAfreshAfterItsOwnerEndedItsWork) {
    Add('a');
    // Ends a before it has begun. The chain must not go on waiting for it, or b would never start.
    Holder.EndOwnedWork();
    Add('b');
    StepSeconds(3);
    EXPECT_EQ(Played, "Bb");
}

} // namespace
} // namespace Game::Common
