#include "platform/engine/ui/controls/control.h"

#include "platform/engine/engine.h"

namespace Platform::Engine {
namespace {

constexpr Color DisabledTint{0.78f, 0.75f, 0.92f, 1};

} // namespace

void Control::Decorate(UiContext& context) const {
    if (_interactable || !_greyOut) return;
    context.Saturation = 0;
    context.Tint = context.Tint * DisabledTint;
}

float Control::FrameSeconds() const {
    return GetEngine().Time().Delta(Timeline::Unscaled);
}

} // namespace Platform::Engine
