#pragma once

#include "client/framework/view/base_mediator.h"
#include "client/game_state/game_context.h"

namespace Game::Gameplay {

/// A pooled view that knows its entity, and leaves by going back to its pool.
class BaseViewController : public BaseMediator, public IViewController {
public:
    void InitializeView(Contexts& contexts, GameEntity entity) override;
    void Dispose(float delay) override;
    void Disappear() override;

    SceneObject& GetSceneObject() const final { return Object(); }
    GameEntity GetEntity() const final { return _entity; }

private:
    RECORD(BaseViewController, BaseMediator);

    GameEntity _entity;
};

} // namespace Game::Gameplay
