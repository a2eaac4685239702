#include "platform/engine/ui/mask.h"

#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/image.h"

namespace Platform::Engine {

void Mask::Confine(UiContext& context) const {
    const Image* image = Object().Find<Image>();
    const Rect opening = _margin.Shrink(image ? image->FilledRect() : Rectangle().LocalRect());
    const Rect onScreen = opening.IsEmpty() ? Rect{} : context.ToScreen.Bounds(opening);
    context.Clip = context.Clip ? context.Clip->Intersection(onScreen) : onScreen;
}

} // namespace Platform::Engine
