#pragma once

#include "platform/core/record.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/scene/component.h"

namespace Platform::Engine {

/// A rectangle, centred on its object, by which `Pick` finds that object.
class PickArea final : public Component {
public:
    /// In the object's units.
    void SetSize(Vector2 size) { _size = size; }
    bool Contains(Vector2 world) const;

private:
    RECORD(PickArea);
    FIELD(Vector2, _size, 1, 1);
};

/// The object with a running `PickArea` at a point of the world; of several, the last in the tree. Null for none.
SceneObject* Pick(Engine& engine, Vector2 world);

} // namespace Platform::Engine
