#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/scene/scene_object.h"

namespace Game::Tutorial {

/// An object that was lifted over a dark panel, and the place to which it goes back.
class RaisedObject {
public:
    /// Raising the same object again keeps its first place. Another one sends the earlier one back.
    void Raise(SceneObject& object, SceneObject& panel);
    /// Does nothing unless something is raised. An object whose place is gone is destroyed.
    void Restore();

    /// The object was destroyed, or the screen from which it came has closed.
    bool IsOrphaned() const;

private:
    Handle<SceneObject> _object;
    Handle<SceneObject> _parent;
    int _siblingIndex = 0;
    bool _isRaised = false;
};

} // namespace Game::Tutorial
