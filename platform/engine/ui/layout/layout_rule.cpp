/*
 * Registers layout rules with the user interface as they load, and measures objects for them by
 * asking each enabled UI component for its content size.
 */
#include "platform/engine/ui/layout/layout_rule.h"

#include "platform/engine/engine.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/user_interface.h"

namespace Platform::Engine {

void LayoutRule::OnLoaded() {
    UiComponent::OnLoaded();
    GetEngine().Use<UserInterface>().Register(*this);
}

std::optional<Vector2> LayoutRule::ContentSizeOf(const SceneObject& object) {
    std::optional<Vector2> largest;
    for (int index = 0; index < object.ComponentCount(); ++index) {
        auto* component = dynamic_cast<UiComponent*>(&object.ComponentAt(index));
        const auto size = component && component->IsEnabled() ? component->ContentSize() : std::nullopt;
        // The result is the largest per axis: 100 by 20 and 60 by 40 give 100 by 40.
        if (size) largest = Max(*size, largest.value_or(*size));
    }
    return largest;
}

} // namespace Platform::Engine
