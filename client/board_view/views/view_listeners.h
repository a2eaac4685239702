#pragma once

#include "client/board_view/views/entity_listener.h"
#include "platform/engine/render/sprite_renderer.h"

namespace Game::Gameplay {

/// Keeps its object at the entity's `Position`.
class PositionListener final : public EntityListener, public IPositionListener {
public:
    void RegisterListeners(GameEntity entity, Contexts& contexts) override;
    void OnPosition(GameEntity entity, Vector2 value) override;

private:
    RECORD(PositionListener, EntityListener);
};

/// Keeps a sprite in the entity's `SortingLayer`.
class SortingLayerListener final : public EntityListener, public ISortingLayerListener {
public:
    void RegisterListeners(GameEntity entity, Contexts& contexts) override;
    /// Throws for a layer that the engine does not have.
    void OnSortingLayer(GameEntity entity, std::string layerName, int sortingOrder) override;

private:
    RECORD(SortingLayerListener, EntityListener);
    FIELD(Handle<SpriteRenderer>, _spriteRenderer);
};

/// Hides its object until the entity is `Visible`.
class VisibleListener final : public EntityListener, public IVisibleListener {
public:
    void RegisterListeners(GameEntity entity, Contexts& contexts) override;
    void OnVisible(GameEntity entity) override;

private:
    RECORD(VisibleListener, EntityListener);
};

} // namespace Game::Gameplay
