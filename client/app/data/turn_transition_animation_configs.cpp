/*
 * Instantiates the turn timings' reading once, for all their callers.
 */
#include "client/app/data/turn_transition_animation_configs.h"

#include "client/app/data/singleton_data_asset_instance.h"

template class Game::Containers::SingletonDataAsset<Game::Containers::TurnTransitionAnimationConfigs>;
