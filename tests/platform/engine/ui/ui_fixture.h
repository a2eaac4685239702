/*
 * Gives UI tests a canvas built with the game's assets, a driver that plays the user's touches and
 * keys, and helpers to look at the result. SetUp must run first, since Add, Root and User all rely
 * on what it creates; a derived SetUp calls it before anything else.
 */
#pragma once

#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/touch/touch_driver.h"
#include "tests/support/engine/engine_fixture.h"

namespace Platform::Engine {

/// An overlay canvas with the game's own sprites and templates.
class UiFixture : public Testing::EngineFixture {
protected:
    static constexpr Vector2 Middle{540, 960};

    void SetUp() override {
        UseGameAssets();
        _canvas = Build("{name: Canvas, canvas: {}}");
        // The driver runs frames through this callback while it plays a gesture, so a single call
        // such as a drag can span many steps.
        _user.emplace(GetEngine(), [this] { Step(); });
    }

    SceneObject& Add(std::string_view yaml) { return Build(yaml, &Root()); }
    SceneObject& Root() { return *_canvas; }
    TouchDriver& User() { return _user.value(); }

    std::string NameAt(Vector2 point) {
        const SceneObject* hit = User().HitAt(point);
        return hit ? hit->Name() : "nothing";
    }

    static testing::AssertionResult Covers(const SceneObject& object, const Rect& expected) {
        const Rect actual = object.Get<RectTransform>().ScreenBounds();
        // The distances at both corners are added, so an error of 0.06 at each already fails.
        if (Distance(actual.Min(), expected.Min()) + Distance(actual.Max(), expected.Max()) < 0.1f) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << fmt::format("{} covers [{}, {}, {}, {}]", object.Name(), actual.X,
                                                          actual.Y, actual.Width, actual.Height);
    }

private:
    Handle<SceneObject> _canvas;
    std::optional<TouchDriver> _user;
};

} // namespace Platform::Engine
