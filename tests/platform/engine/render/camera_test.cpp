/*
 * Checks a camera's coordinate conversions, the choice of the main camera and the picking of areas
 * by a point. The conversions run on a logical screen of 1080 by 1920 with y pointing up. The main
 * camera depends first on how new its scene is, then on which camera in it started running last.
 */
#include "platform/engine/render/camera.h"

#include "platform/engine/render/pick_area.h"
#include "tests/support/engine/engine_fixture.h"

namespace Platform::Engine {
namespace {

using Testing::IsNear;
using CameraTest = Testing::EngineFixture;

TEST_F(CameraTest, ConvertsBetweenWorldScreenAndViewport) {
    Camera& camera = Build("{position: [3.84, 7.48], camera: {}}").Get<Camera>();
    // A size of 10 is half the view's height, so a unit is 960 / 10 = 96 pixels. The point lies
    // 3.64 units below the camera: 960 - 3.64 * 96 = 610.56.
    EXPECT_THAT(camera.WorldToScreen({3.84f, 3.84f}), IsNear({540, 610.56f}));
    EXPECT_THAT(camera.ScreenToWorld({636, 960}), IsNear({4.84f, 7.48f}));
    EXPECT_THAT(camera.WorldToViewport({3.84f, 17.48f}), IsNear({0.5f, 1}));

    camera.SetOrthographicSize(20);
    camera.Object().SetLocalRotation(90);
    // The top of the view is 20 units from the middle, and a quarter turn points it to the left,
    // hence x = 3.84 - 20.
    EXPECT_THAT(camera.ViewportToWorld({0.5f, 1}), IsNear({3.84f - 20, 7.48f}));
    EXPECT_THROW(camera.SetOrthographicSize(0), std::invalid_argument);
}

TEST_F(CameraTest, TheNewestRunningOneIsTheMainOne) {
    EXPECT_THROW(Camera::Main(GetEngine()), std::logic_error);
    SceneObject& older = Build("camera: {}");
    SceneObject& newer = Build("camera: {}");
    EXPECT_EQ(&Camera::Main(GetEngine()).Object(), &newer);

    newer.Destroy();
    Step();
    EXPECT_EQ(&Camera::Main(GetEngine()).Object(), &older);

    older.SetActive(false);
    EXPECT_EQ(Camera::FindMain(GetEngine()), nullptr);
}

TEST_F(CameraTest, TheNewestScenesCameraStaysTheMainOne) {
    SceneObject& board = LoadScene("Board", "[{name: Camera, camera: {}}]").Object("Camera");
    const SceneObject& popup = LoadScene("Popup", "[{name: Camera, camera: {}}]").Object("Camera");
    board.SetActive(false);
    // Switching on again makes this the camera that started last, but the newer scene's camera
    // still comes first.
    board.SetActive(true);
    EXPECT_EQ(&Camera::Main(GetEngine()).Object(), &popup);
}

TEST_F(CameraTest, PicksTheAreaUnderAPoint) {
    SceneObject& left = Build("{scale: 2, components: {PickArea: {}}}");
    SceneObject& right = Build("{position: [2, 0], components: {PickArea: {size: 2}}}");
    // A scale of 0 leaves an area without extent and a transform without inverse; it must neither
    // be hit nor disturb the others.
    Build("{scale: 0, components: {PickArea: {}}}");

    EXPECT_EQ(Pick(GetEngine(), {0.99f, 0}), &left);
    // The left area spans -1 to 1 and the right one 1 to 3, so this point is on their shared edge
    // and goes to the right one.
    EXPECT_EQ(Pick(GetEngine(), {1, 0}), &right);
    EXPECT_EQ(Pick(GetEngine(), {0, 1.1f}), nullptr);

    right.Get<PickArea>().SetEnabled(false);
    EXPECT_EQ(Pick(GetEngine(), {2, 0}), nullptr);
}

} // namespace
} // namespace Platform::Engine
