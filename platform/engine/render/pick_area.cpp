/*
 * Finds the object under a world point by taking the point into each running area's own
 * coordinates.
 */
#include "platform/engine/render/pick_area.h"

#include "platform/engine/engine.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/scene/scene_tree.h"

namespace Platform::Engine {

bool PickArea::Contains(Vector2 world) const {
    // An object scaled to zero has no inverse and so contains no point.
    const auto worldToLocal = Object().LocalToWorld().Inverse();
    return worldToLocal && Rect::FromCenter({}, _size).Contains(worldToLocal->Apply(world));
}

SceneObject* Pick(Engine& engine, Vector2 world) {
    SceneObject* picked = nullptr;
    for (const PickArea* area : engine.Scenes().FindAll<PickArea>()) {
        // There is no early exit, so a later match replaces an earlier one.
        if (area->IsRunning() && area->Contains(world)) picked = &area->Object();
    }
    return picked;
}

} // namespace Platform::Engine
