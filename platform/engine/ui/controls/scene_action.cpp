/*
 * Turns a target and an action name into a function: the target's action sources are asked in turn
 * and the first non-empty answer wins, even over the built-in `Activate` and `Deactivate`.
 */
#include "platform/engine/ui/controls/scene_action.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/engine/scene/scene_object.h"

namespace Platform::Engine {

std::function<void()> SceneAction::Resolve() const {
    for (IActionSource* source : Target->FindAll<IActionSource>()) {
        if (auto action = source->FindAction(Action)) return action;
    }
    // Captures its own handle, so it does not lean on this record.
    if (Action == "Activate") return [target = Target] { target->SetActive(true); };
    if (Action == "Deactivate") return [target = Target] { target->SetActive(false); };
    throw std::invalid_argument(fmt::format("{} has no action \"{}\".", Target->Path(), Action));
}

} // namespace Platform::Engine
