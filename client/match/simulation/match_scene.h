#pragma once

#include <string_view>

#include "client/framework/locator/service_layer.h"
#include "client/game_state/views/i_pool_mediator.h"
#include "platform/engine/scene/scene_object.h"

namespace Game::Gameplay {

/// What the board needs of the loaded scenes.
struct MatchScene {
    // The parents of the views.
    Handle<SceneObject> PieceContainer;
    Handle<SceneObject> GridTileContainer;
    Handle<SceneObject> VfxContainer;

    // Where points and booster charges fly to.
    Handle<SceneObject> PlayerScoreHandle;
    Handle<SceneObject> RivalScoreHandle;
    Handle<SceneObject> PlayerBoosterPieceIcon;
    Handle<SceneObject> RivalBoosterPieceIcon;

    Handle<IPoolMediator> PoolMediator;
};

/// The first object that is missing is reported under `label`. It and those after it stay empty, and throw when used.
MatchScene FindMatchScene(const IServiceLayer& client, std::string_view label);

} // namespace Game::Gameplay
