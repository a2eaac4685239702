/*
 * Works out the opening from the object's image or, without one, its rectangle, less the margin.
 */
#include "platform/engine/ui/mask.h"

#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/image.h"

namespace Platform::Engine {

std::optional<Rect> Mask::Opening() const {
    const Image* image = Object().Find<Image>();
    return _margin.Shrink(image ? image->FilledRect() : Rectangle().LocalRect());
}

} // namespace Platform::Engine
