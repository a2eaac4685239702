/*
 * Compiles the out-of-line reader and the singleton code for TutorialVariables here, in one
 * translation unit.
 */
#include "client/tutorial/finger/tutorial_variables.h"

#include "client/app/data/singleton_data_asset_instance.h"
#include "platform/core/json.h"

namespace Game::Tutorial {

DEFINE_OUT_OF_LINE_READER(TutorialVariables);

} // namespace Game::Tutorial

template class Game::Containers::SingletonDataAsset<Game::Tutorial::TutorialVariables>;
