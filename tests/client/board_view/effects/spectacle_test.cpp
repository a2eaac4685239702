// Plays each effect from the move that causes it. With GLIMORA_EFFECT_FRAMES=folder it also saves the frames.

#include <cstdlib>
#include <filesystem>

#include "client/board_view/pieces/piece_controller.h"
#include "client/match/turns/turn_events.h"
#include "platform/engine/pool/object_pool.h"
#include "tests/client/board_view/effects/effects_fixture.h"

namespace Game::Gameplay {
namespace {

// One row of the table that EffectShow runs through. Many rows are filled by position, so the
// order Name, Effects, Above, Row must stay as it is; the rarer fields are set by name.
struct Spectacle {
    std::string Name;
    /// Templates that must be seen.
    std::vector<std::string> Effects;
    std::string Above = ".";
    std::string Row = ". . . . . . .";
    std::optional<BoosterType> Booster;
    std::optional<PieceIndex> Hammer;
    /// In place of `Above` and `Row`.
    std::optional<Testing::BoardPicture> Board;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const Spectacle& spectacle, std::ostream* out) {
    *out << spectacle.Name;
}

// Builds a row in which two special pieces are swapped into each other. Combo("Bombs", "R*", "B*",
// {"BigBombExplosion"}) puts R* above the middle, makes the row ". . . B* . . ." and expects
// BigBombExplosion and ComboFusion.
Spectacle Combo(std::string name, std::string first, const std::string& second, std::vector<std::string> effects) {
    effects.emplace_back("ComboFusion");
    return {std::move(name), std::move(effects), std::move(first), ". . . " + second + " . . ."};
}

std::vector<Spectacle> Spectacles() {
    // Reds in columns 1 and 2. The red piece swapped down into column 3 completes a run of three,
    // and if it is a special piece the match sets it off.
    const std::string pair = ". R R . . . .";
    const std::string horizontal = "HorizontalRocketExplosion";
    const std::string vertical = "VerticalRocketExplosion";
    // In "Chain" the horizontal rocket sweeps the middle row and so hits the vertical rocket in
    // column 0 and the bomb in column 6. The two hammer rows differ by one column because the
    // template that is shown depends on the cell.
    return {
        {"Three", {"DoomGlow", "BlueBurst", "Score", "BoosterFiller"}, "B", ". B B . . . ."},
        {"Four", {"RedBurst", "SpecialPieceSpawn", "ExtraMoveBall"}, "R", ". R R . R . ."},
        {"Propeller", {"PropellerTakeOff", "FlyablePropeller", "PropellerFlyThenExplodeVfx"}, "R+", pair},
        {"HorizontalRocket", {horizontal}, "R-", pair},
        {"VerticalRocket", {vertical}, "R|", pair},
        {"Bomb", {"BombExplosion"}, "R*", pair},
        {"Lightning", {"LightningExplosion", "LightningRay"}, "R!", pair},
        {"Chain", {horizontal, vertical, "BombExplosion"}, "R-", "B| R R . . . Y*"},
        Combo("Propellers", "R+", "B+", {"FlyablePropeller"}),
        Combo("Rockets", "R-", "B-", {horizontal, vertical}),
        Combo("Bombs", "R*", "B*", {"BigBombExplosion"}),
        Combo("Lightnings", "R!", "B!", {"BigLightningExplosion", "LightningRay"}),
        Combo("RocketAndBomb", "R-", "B*", {horizontal, "BombExplosion"}),
        Combo("RocketAndLightning", "R|", "B!", {vertical, "LightningExplosion", "LightningRay"}),
        Combo("PropellerAndBomb", "R+", "B*", {"FlyablePropeller", "BombExplosion"}),
        {.Name = "Hammer", .Effects = {"Hammer"}, .Hammer = PieceIndex{3, 3}},
        {.Name = "HammerLeft", .Effects = {"HammerLeft"}, .Hammer = PieceIndex{4, 3}},
        {.Name = "Thunder", .Effects = {"ThunderBolt", "ThunderImpact"}, .Booster = BoosterType::Thunder},
        {.Name = "MrX", .Effects = {"DoomGlow"}, .Booster = BoosterType::MrX},
        {.Name = "PaintBrush", .Effects = {"PaintSplash"}, .Booster = BoosterType::PaintBrush},
        {.Name = "Salvo", .Effects = {"DoomGlow"}, .Booster = BoosterType::Salvo},
        // A booster's delay holds the propeller back, and its target must still go as it lands.
        {.Name = "MrXOnAPropeller",
         .Effects = {"FlyablePropeller", "PropellerFlyThenExplodeVfx"},
         .Booster = BoosterType::MrX,
         .Board = Testing::BoardPicture{". . . . R+ . .", ". . . . . . .", ". . . . . . .", ". . . . . . Y",
                                        ". . . . Y Y ."}},
        {.Name = "SalvoOnAPropeller",
         .Effects = {"FlyablePropeller", "PropellerFlyThenExplodeVfx"},
         .Booster = BoosterType::Salvo,
         .Board = EffectsFixture::Around(".", ". R+ . . . B+ .")},
    };
}

// Runs one Spectacle from its cause to a quiet board. The helpers only read the state of the board
// and its views, so the test can call them on every frame without changing what it measures.
class EffectShow : public EffectsFixture, public testing::WithParamInterface<Spectacle> {
protected:
    void Cause() {
        // The booster is looked at first, then the hammer, so a row that sets both would only use
        // its booster.
        if (GetParam().Booster) return UseBooster(Middle);
        if (GetParam().Hammer) return UseTool(ToolType::Hammer, *GetParam().Hammer);
        Swap(AboveMiddle, Middle);
    }

    /// The destroyed pieces that have not yet shrunk away.
    int LingeringPieces() {
        const auto lingers = [](const PieceController* view) {
            // A destroyed piece loses its cell at once while its view is still shrinking. Below
            // half size it counts as gone.
            return !view->GetEntity().hasPieceIndex() && view->Object().LocalScale().X > 0.5f;
        };
        return static_cast<int>(std::ranges::count_if(GetEngine().Scenes().FindAll<PieceController>(), lingers));
    }

    bool IsFalling() {
        const GameEntity event = Board().currentBoardEventEntity();
        return event.isActive() && event.boardEvent().Type == BoardEventType::Gravity;
    }

    void SaveFrame(int frame) {
        // Does nothing unless a folder was given. Otherwise every third frame is kept, so 300
        // frames make 100 pictures with names such as Bomb-003.png, which sort in order of time.
        if (!_frameFolder || frame % 3 != 0) return;

        std::filesystem::create_directories(_frameFolder);
        Backend().Resize({540, 960});
        Draw();
        Backend().SavePng(std::filesystem::path(_frameFolder) / fmt::format("{}-{:03}.png", GetParam().Name, frame));
    }

    // Null when the variable is not set; the same pointer decides whether the match shows a screen
    // at all.
    const char* _frameFolder = std::getenv("GLIMORA_EFFECT_FRAMES");
};

TEST_P(EffectShow, ShowsItsEffectsFitsItsDelayAndLeavesNothingBehind) {
    constexpr int Frames = 300;
    // In seconds, the longest the board may stand still between the last piece vanishing and the
    // fall that follows.
    constexpr float LongestPause = 0.45f;
    const Spectacle& spectacle = GetParam();
    Start({.MyBooster = spectacle.Booster.value_or(BoosterType::Thunder),
           .MoveCount = 3,
           .Board = spectacle.Board.value_or(Around(spectacle.Above, spectacle.Row)),
           .ShowsScreen = _frameFolder != nullptr});
    // Counted before the cause, as the number that the views must come back to at the end.
    const std::size_t viewsAtRest = GetEngine().Scenes().FindAll<BaseViewController>().size();
    const auto& points = Watch(EventNames::UpdateScore);

    Cause();
    // A copy from which names are struck as they appear. An effect may be visible only briefly, so
    // the list is checked after each step and not just at the end.
    std::vector<std::string> unseen = spectacle.Effects;
    float pause = 0;
    for (int frame = 0; frame < Frames; ++frame) {
        // Read before the step, so that together with the reading after it the frame in which a
        // fall begins can be told from the frames in which it goes on.
        const bool wasFalling = IsFalling();
        Step();
        SaveFrame(frame);
        std::erase_if(unseen, [this](const std::string& name) { return !Shown(name).empty(); });

        // Starts over while any piece lingers, then adds up the time since the last one vanished.
        pause = LingeringPieces() > 0 ? 0 : pause + FrameSeconds;
        // The two checks below apply only to the frame in which a fall begins: pieces must not
        // drop while others are still shrinking, nor long after.
        if (!IsFalling() || wasFalling) continue;
        EXPECT_EQ(LingeringPieces(), 0) << "frame " << frame;
        EXPECT_LT(pause, LongestPause) << "frame " << frame;
    }
    EXPECT_THAT(unseen, testing::IsEmpty());

    Settle();
    // Gives slow effects time to go back to their pools before the views are counted.
    StepSeconds(4);
    EXPECT_EQ(GetEngine().Scenes().FindAll<BaseViewController>().size(), viewsAtRest);
    EXPECT_THAT(Differences(), testing::IsEmpty());
    // Each point is announced by its own event, so the number of events has to equal the total
    // score.
    EXPECT_EQ(std::ssize(points), Board().myPlayerEntity().totalScore().Value);
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Each, EffectShow, testing::ValuesIn(Spectacles()),
                         [](const auto& info) { return info.param.Name; });

} // namespace
} // namespace Game::Gameplay
