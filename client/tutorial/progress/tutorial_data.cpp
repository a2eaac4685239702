/*
 * Explicitly instantiates the singleton asset template for TutorialData in this source file.
 */
#include "client/tutorial/progress/tutorial_data.h"

#include "client/app/data/singleton_data_asset_instance.h"

template class Game::Containers::SingletonDataAsset<Game::Tutorial::TutorialData>;
