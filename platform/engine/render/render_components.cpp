/*
 * Registers the camera, sprite, layer clip and picking components in the table it is given; two of
 * them get a short key, and the sprite also a main field.
 */
#include "platform/engine/render/render_components.h"

#include "platform/engine/assets/component_table.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/layer_clip.h"
#include "platform/engine/render/pick_area.h"
#include "platform/engine/render/sprite_renderer.h"

namespace Platform::Engine {

void AddRenderComponents(ComponentTable& table) {
    table.Add<Camera>({.ShortKey = "camera"});
    table.Add<SpriteRenderer>({.ShortKey = "sprite", .MainField = "sprite"});
    table.Add<LayerClip>();
    table.Add<PickArea>();
}

} // namespace Platform::Engine
