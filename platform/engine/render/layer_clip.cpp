/*
 * Clips a sorting layer to a rectangle that follows its object, worked out afresh at each draw.
 */
#include "platform/engine/render/layer_clip.h"

#include "platform/engine/render/draw_list.h"
#include "platform/engine/scene/scene_object.h"

namespace Platform::Engine {

void LayerClip::Draw(DrawList& list) {
    list.ClipLayer(_layer, (list.WorldToScreen() * Object().LocalToWorld()).Bounds(_area));
}

} // namespace Platform::Engine
