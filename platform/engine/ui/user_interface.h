#pragma once

#include <vector>

#include "platform/engine/lifetime/handle.h"
#include "platform/engine/lifetime/signal.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/ui/touch/touch_router.h"

namespace Platform::Engine {

class Button;
class Canvas;
class LayoutRule;
class SceneObject;

/// All the canvases of an engine: `engine.Use<UserInterface>()`.
class UserInterface final : public Owner {
public:
    explicit UserInterface(Engine& engine);
    ~UserInterface() override;

    /// The frontmost object that would stop a touch at a point of the screen; null when there is none.
    SceneObject* HitTest(Vector2 screenPoint) const;

    /// Brings every canvas and layout up to date. It happens by itself at the end of each frame.
    void SettleLayout();

    TouchRouter& Touches() { return _touches; }

    /// Any button, before its own handlers: for the click sound.
    Signal<Button&> ButtonClicked;

private:
    friend class Canvas;
    friend class LayoutRule;

    void Register(Canvas& canvas);
    void Register(LayoutRule& rule);

    std::vector<Handle<Canvas>> _canvases;
    std::vector<Handle<LayoutRule>> _layoutRules;
    TouchRouter _touches;
};

} // namespace Platform::Engine
