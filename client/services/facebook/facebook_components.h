/*
 * Declares the one call that registers the Facebook feature's components.
 */
#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/assets/component_table.h"

namespace Game::Facebook {

void AddFacebookComponents(ComponentTable& components);

} // namespace Game::Facebook
