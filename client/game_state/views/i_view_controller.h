#pragma once

#include "client/game_state/gameplay_namespace.h"

namespace Platform::Engine {
class SceneObject;
}

namespace Game::Gameplay {

class Contexts;
class GameEntity;

/// The component that shows an entity: a piece, a tile or an effect.
class IViewController {
public:
    /// The contexts end with the match, which a view may outlive.
    virtual void InitializeView(Contexts& contexts, GameEntity entity) = 0;

    /// The entity is being destroyed. The view leaves in its own way, starting after `delay` seconds.
    virtual void Dispose(float delay) = 0;
    /// Leaves at once.
    virtual void Disappear() = 0;

    virtual SceneObject& GetSceneObject() const = 0;
    virtual GameEntity GetEntity() const = 0;

protected:
    ~IViewController() = default;
};

} // namespace Game::Gameplay
