/*
 * Checks what stands on the screen once a board has been set up: tile colours, camera framing,
 * cell picking, piece art and the views made for entities. Some tests open a match and read
 * positions through its camera, while others build a small scene from text and need no match.
 * Positions are checked in world, screen and canvas units, and these must agree with each other
 * for picking and overlays to fit the board.
 */
#include "client/app/data/piece_variables_container.h"
#include "client/board_view/geometry/canvas_positions.h"
#include "client/board_view/grid/cell_picking.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/ui/canvas.h"
#include "shared/board/simulation/playable_game.h"
#include "tests/client/board_view/board_view_fixture.h"

namespace Game::Gameplay {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::IsNear;
using ZQ::Tessaro::SharedSimulation::LargestBoardSide;
using ZQ::Tessaro::SharedSimulation::SmallestBoardSide;

using BoardSetUp = BoardViewFixture;

TEST_F(BoardSetUp, TheChequeredBoardLiesLowOnTheScreenAndCanBePicked) {
    Start();
    const auto colorOf = [this](PieceIndex cell) {
        return ViewOf(Board().GetEntityWithGridTileIndex(cell)).Get<SpriteRenderer>().GetColor();
    };
    const auto& variables = Containers::PieceVariablesContainer::Instance(GetEngine());
    // Cells whose X and Y add up to an even number are light, the others dark.
    EXPECT_EQ(colorOf({1, 1}), variables.GridLightColor);
    EXPECT_EQ(colorOf({0, 1}), variables.GridDarkColor);

    // A tile is 122.88 pixels wide, so the seven columns reach 430.08 to each side of x = 540. The
    // left edge lies at 109.92, which is why 112 picks a cell and 108 picks none.
    EXPECT_THAT(Camera::Main(GetEngine()).WorldToScreen(MiddleOf({3, 3})), IsNear({540, 610.56f}, 0.1f));
    EXPECT_EQ(PickCell(GetEngine(), {540, 611}), PieceIndex(3, 3));
    EXPECT_EQ(PickCell(GetEngine(), {112, 1039}), PieceIndex(0, 6));
    EXPECT_EQ(PickCell(GetEngine(), {108, 1039}), std::nullopt);

    const auto& canvas = Build("canvas: overlay").Get<Canvas>();
    // The canvas counts from the centre of a 1080 by 1920 screen: one tile right of the middle is
    // 122.88, and 610.56 - 960 = -349.44.
    EXPECT_THAT(PositionHelper::WorldToCanvasPosition(canvas, MiddleOf({4, 3})), IsNear({122.88f, -349.44f}, 0.1f));
    EXPECT_THAT(PositionHelper::ScreenToCanvasPosition(canvas, {0, 1920}), IsNear({-540, 960}));
}

TEST_F(BoardSetUp, TheCameraDrawsBackForAWideReference) {
    const auto sizeFor = [this](int width) {
        // Doubled braces come out of fmt as single ones; only the pair after size takes the width.
        return Build(fmt::format("{{camera: {{}}, sprite: {{sprite: shapes/square, size: {}}}, "
                                 "components: {{CameraController: {{referenceObject: .}}}}}}",
                                 width))
            .Get<Camera>()
            .OrthographicSize();
    };
    // The size never drops below 10 here and is capped at 100. A width of 20 would exactly fill
    // the screen at 10 * 1920 / 1080 = 17.78, and the expected 16.89 is 0.95 of that.
    EXPECT_EQ(sizeFor(8), 10);
    EXPECT_NEAR(sizeFor(20), 16.89, 0.01);
    EXPECT_EQ(sizeFor(500), 100);
}

// The screen around the board is laid out for the smallest board, so a larger one must cover the same part of the
// screen: drawn as large, its top row would lie under the timer.
TEST_F(BoardSetUp, EveryBoardThatAMatchMayHaveCoversThePartOfTheScreenLaidOutForTheBoard) {
    const float halfTile = Containers::PieceVariablesContainer::Instance(GetEngine()).TileWidth / 2;
    const auto screenRectOf = [&](int side) {
        const Camera& camera = Camera::Main(GetEngine());
        // MiddleOf gives the centre of a tile, so half a tile is added on each side to reach the
        // outer corners of the board.
        return std::pair{camera.WorldToScreen(MiddleOf({0, 0}) - Vector2{halfTile, halfTile}),
                         camera.WorldToScreen(MiddleOf({side - 1, side - 1}) + Vector2{halfTile, halfTile})};
    };
    Start({.BoardSide = SmallestBoardSide});
    const auto [bottomLeft, topRight] = screenRectOf(SmallestBoardSide);
    LeaveMatch();
    // The smallest board is played again, so that a second match in the same engine is also held
    // to the first one's measurements.
    for (const int side : {SmallestBoardSide, LargestBoardSide}) {
        Start({.BoardSide = side});
        EXPECT_THAT(screenRectOf(side).first, IsNear(bottomLeft, 0.5f)) << side;
        EXPECT_THAT(screenRectOf(side).second, IsNear(topRight, 0.5f)) << side;
        const Camera& camera = Camera::Main(GetEngine());
        const PieceIndex topLeft(0, side - 1);
        // Picking has to follow the changed scale too: the top left cell must be found at the
        // place where it is now drawn.
        EXPECT_EQ(PickCell(GetEngine(), camera.WorldToScreen(MiddleOf(topLeft))), topLeft) << side;
        const Rect ground = camera.Object().Child("Ground").Get<SpriteRenderer>().Bounds();
        const Vector2 groundMin = camera.WorldToScreen(ground.Min());
        const Vector2 groundMax = camera.WorldToScreen(ground.Max());
        EXPECT_TRUE(groundMin.X <= 0 && groundMin.Y <= 0 && groundMax.X >= ScreenSize.X && groundMax.Y >= ScreenSize.Y)
            << side << ": the ground leaves part of the screen bare";
        LeaveMatch();
    }
}

TEST_F(BoardSetUp, WhoDidNotStartCollectsRedAndSeesItAsBlue) {
    Start({.DoIStart = false, .Board = Testing::BoardPicture{"R B R* Y . . ."}});
    EXPECT_EQ(Board().myPlayerEntity().boosterCollectionColor().Color, PieceColor::Red);
    EXPECT_EQ(Board().GetEntityWithPlayer(RivalId).boosterCollectionColor().Color, PieceColor::Blue);
    // The state keeps the real colour, red, and only the art is exchanged. Code that compares
    // colours must therefore use the state and not what is shown.
    for (const GameEntity& piece : Board().GetEntities(GameMatcher::SpecialPiece())) {
        EXPECT_EQ(ArtOf(piece), "pieces/bomb@blue");
    }
    EXPECT_THAT(ViewFaults(), testing::IsEmpty());
}

TEST_F(BoardSetUp, BullseyeMarksTheMiddleAndAnnouncesItselfAfterASecond) {
    const auto& announcements = Watch(EventNames::BullseyeModeStarted);
    OpenMatch({.Mode = GameMode::Bullseye});
    // The two steps close in on the moment: nothing after 0.9 s, exactly one announcement after
    // 1.1 s.
    StepSeconds(0.9f);
    EXPECT_EQ(announcements.size(), 0);
    StepSeconds(0.2f);
    EXPECT_EQ(announcements.size(), 1);
    EXPECT_THAT(Driver().Board().Scene.GridTileContainer->Child("BullseyeIndicator").WorldPosition(),
                IsNear(MiddleOf({3, 3})));
}

TEST_F(BoardSetUp, AViewThatCannotBeMadeIsLoggedAndHindersNoOther) {
    Start();
    const GameEntity poolless = Board().CreateEntity();
    poolless.AddPoolType(PoolTypes::Default);
    const GameEntity missing = Board().CreateEntity();
    missing.AddAsset("Board/Nothing");
    const GameEntity gone = Board().CreateEntity();
    gone.AddAsset("Prefabs/Board/BullseyeIndicator");
    const GameEntity sound = Board().CreateEntity();
    sound.AddAsset("Prefabs/Board/BullseyeIndicator");
    Step();
    // This entity goes one frame after asking for its asset. Its request must end without an
    // error, so just two are expected below, and the entity that asked for the same asset must
    // still get its view.
    gone.Destroy();
    Step(2);

    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("no pool of the type Default"), HasSubstr("'Board/Nothing' load failed")));
    EXPECT_FALSE(poolless.hasView() || missing.hasView());
    // The asset request is removed once the view exists.
    EXPECT_TRUE(sound.hasView() && !sound.hasAsset());
}

TEST_F(BoardSetUp, APoolTypeCannotHaveTwoRows) {
    EXPECT_ANY_THROW(Build("components: {PoolMediator: {pools: [{poolType: Bomb, template: Board/Tile}, "
                           "{poolType: Bomb, template: Board/Tile}]}}"));
}

TEST_F(BoardSetUp, AVisibleListenerHidesItsViewUntilTheFlagIsSet) {
    Start();
    SceneObject& view = Build("components: [VisibleListener]");
    const GameEntity entity = Board().CreateEntity();
    view.Get<IEventListener>().RegisterListeners(entity, Driver().Board().Contexts);
    // Registering alone hides the view, because the entity does not carry the flag yet. Setting
    // the flag reaches the listener in the next frame, hence the Step.
    EXPECT_FALSE(view.IsActive());

    entity.isVisible(true);
    Step();
    EXPECT_TRUE(view.IsActive());
}

} // namespace
} // namespace Game::Gameplay
