#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/record.h"
#include "platform/engine/lifetime/handle.h"

namespace Platform::Engine {

class SceneObject;

/// A component with actions that a scene can bind to a button by name.
class IActionSource {
public:
    virtual ~IActionSource() = default;

    /// Empty when it has no such action.
    virtual std::function<void()> FindAction(std::string_view name) = 0;
};

/// In assets: `{target: Settings, action: Hide}`. Every object has the actions `Activate` and `Deactivate`.
struct SceneAction {
    RECORD(SceneAction);
    FIELD(Handle<SceneObject>, Target);
    FIELD(std::string, Action);

    /// Throws when the target has no such action.
    std::function<void()> Resolve() const;
};

} // namespace Platform::Engine
