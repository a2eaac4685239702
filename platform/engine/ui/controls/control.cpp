/*
 * Gives controls their disabled look, their say over touches and their frame time.
 */
#include "platform/engine/ui/controls/control.h"

#include "platform/engine/engine.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/graphic.h"

namespace Platform::Engine {
namespace {

constexpr Color DisabledTint{0.78f, 0.75f, 0.92f, 1};

} // namespace

void Control::Decorate(UiContext& context) const {
    if (_interactable || !_greyOut) return;
    // Descendants inherit the context, so the disabled look covers what lies below the control as
    // well.
    context.Saturation = 0;
    context.Tint = context.Tint * DisabledTint;
}

// One running graphic that refuses touches is enough to refuse for the whole control; with no
// graphic it takes them.
bool Control::TakesTouches() const {
    for (int index = 0; index < Object().ComponentCount(); ++index) {
        const auto* graphic = dynamic_cast<const Graphic*>(&Object().ComponentAt(index));
        if (graphic && graphic->IsRunning() && graphic->RefusesTouches()) return false;
    }
    return true;
}

float Control::FrameSeconds() const {
    return GetEngine().Time().Delta(Timeline::Unscaled);
}

} // namespace Platform::Engine
