/*
 * Looks up the rectangle on first use, and again once the handle is empty.
 */
#include "platform/engine/ui/ui_component.h"

namespace Platform::Engine {

RectTransform& UiComponent::Rectangle() const {
    if (!_rectangle) _rectangle = RectTransform::Of(Object());
    return *_rectangle;
}

} // namespace Platform::Engine
