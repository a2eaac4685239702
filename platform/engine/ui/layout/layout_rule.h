#pragma once

#include "platform/engine/ui/ui_component.h"

namespace Platform::Engine {

/// A component that sizes or places rectangles at the end of every frame. Switched off, it leaves them as they are.
class LayoutRule : public UiComponent {
public:
    /// Answers whether a size changed, which other rules may depend on.
    virtual bool Apply() = 0;

protected:
    void OnLoaded() override;

    /// The room that an object's text, image or layout group asks for.
    static std::optional<Vector2> ContentSizeOf(const SceneObject& object);
};

} // namespace Platform::Engine
