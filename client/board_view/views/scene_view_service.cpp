/*
 * Turns the Asset or PoolType of an entity into a scene object and binds the two. LoadAsset picks
 * the source, Instantiate or TakeFromPool makes the object below the entity's parent, and Bind
 * connects the view and its listeners before it swaps the request for a View.
 */
#include "client/board_view/views/scene_view_service.h"

#include <stdexcept>

#include "client/board_view/views/i_event_listener.h"
#include "platform/engine/assets/asset_library.h"
#include "platform/engine/engine.h"
#include "platform/engine/pool/object_pool.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/task/waits.h"

namespace Game::Gameplay::SceneViewService {
namespace {

SceneObject* ParentOf(const GameEntity& entity) {
    return entity.hasParent() ? &entity.parent().Value.Get() : nullptr;
}

SceneObject* Instantiate(Engine& engine, const GameEntity& entity) {
    const std::string& path = entity.asset().Path;
    // Without a template the error is logged and the entity keeps its Asset and gets no View.
    if (const Template source = engine.Assets().FindTemplate(path)) return &source.Instantiate(ParentOf(entity));
    engine.Log().Write(Severity::Error, fmt::format("'{}' load failed", path));
    return nullptr;
}

SceneObject& TakeFromPool(IPoolMediator& poolMediator, const GameEntity& entity) {
    const PoolTypes type = entity.poolType().Value;
    ObjectPool* pool = poolMediator.GetPool(type);
    if (!pool) throw std::out_of_range(fmt::format("There is no pool of the type {}.", type));
    return pool->Spawn(ParentOf(entity));
}

/// The listeners come before `View`, so whatever reacts to the view finds it in place.
void Bind(SceneObject& object, Contexts& contexts, const GameEntity& entity) {
    auto* view = object.Find<IViewController>();
    // An object without a view controller is allowed: its listeners are still registered, and the
    // entity gets a View that holds null.
    if (view) view->InitializeView(contexts, entity);
    for (IEventListener* listener : object.FindAllInChildren<IEventListener>()) {
        listener->RegisterListeners(entity, contexts);
    }
    entity.AddView(view);
    // The request is dropped once it is met, so an entity that later loses its view does not load
    // the same one again.
    if (entity.hasAsset()) entity.RemoveAsset();
    if (entity.hasPoolType()) entity.RemovePoolType();
}

} // namespace

Task LoadAsset(const Owner& owner, Contexts& contexts, GameEntity entity, Handle<IPoolMediator> poolMediator) {
    if (entity.hasAsset()) co_await NextFrame();

    // Checked again because the Asset may have been removed during the frame of waiting. An entity
    // with neither component is left alone.
    if (entity.hasAsset()) {
        if (SceneObject* object = Instantiate(owner.GetEngine(), entity)) Bind(*object, contexts, entity);
    } else if (entity.hasPoolType()) {
        Bind(TakeFromPool(*poolMediator, entity), contexts, entity);
    }
}

} // namespace Game::Gameplay::SceneViewService
