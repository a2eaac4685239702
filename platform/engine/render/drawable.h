#pragma once

#include "platform/engine/scene/component.h"

namespace Platform::Engine {

class DrawList;

/// A component that shows something.
class Drawable : public Component {
public:
    /// Called in tree order while it is running, and only for frames that are drawn: it must not change the game.
    virtual void Draw(DrawList& list) = 0;

    Drawable* AsDrawable() final { return this; }
};

} // namespace Platform::Engine
