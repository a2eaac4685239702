#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/event/event_layer.h"

namespace Game::Screens {

enum class PlayLeadsTo { Search, BoosterChoice };

/// Takes the tutorial's step that pressing Play makes, and says where Play leads: the very first game is searched for
/// at once, every other begins with the choice of a booster.
PlayLeadsTo TakePlayStep(const IEventLayer& client);

} // namespace Game::Screens
