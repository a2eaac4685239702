/*
 * Carries an entity's position, sorting layer and visibility over to its scene object. Each
 * listener registers itself on the entity and then calls its own handler once, so a new view shows
 * the present value without waiting for a change.
 */
#include "client/board_view/views/view_listeners.h"

#include <stdexcept>

#include "platform/engine/scene/scene_object.h"

namespace Game::Gameplay {

void PositionListener::RegisterListeners(GameEntity entity, Contexts&) {
    entity.ReplacePositionListener({*this});
    // Without a Position the object stays where it is until one is set.
    if (entity.hasPosition()) OnPosition(entity, entity.position().Value);
}

void PositionListener::OnPosition(GameEntity, Vector2 value) {
    Object().SetLocalPosition(value);
}

void SortingLayerListener::RegisterListeners(GameEntity entity, Contexts&) {
    entity.ReplaceSortingLayerListener({*this});
    if (!entity.hasSortingLayer()) return;
    OnSortingLayer(entity, entity.sortingLayer().LayerName, entity.sortingLayer().SortingOrder);
}

void SortingLayerListener::OnSortingLayer(GameEntity, std::string layerName, int sortingOrder) {
    const auto layer = FromName<SortingLayer>(layerName);
    if (!layer) throw std::invalid_argument(fmt::format("There is no sorting layer '{}'.", layerName));
    _spriteRenderer->SetLayer(*layer);
    _spriteRenderer->SetOrder(sortingOrder);
}

void VisibleListener::RegisterListeners(GameEntity entity, Contexts&) {
    entity.AddVisibleListener(*this);
    // Called without a check, since an entity that is not Visible must have its object switched
    // off from the start.
    OnVisible(entity);
}

void VisibleListener::OnVisible(GameEntity entity) {
    Object().SetActive(entity.isVisible());
}

} // namespace Game::Gameplay
