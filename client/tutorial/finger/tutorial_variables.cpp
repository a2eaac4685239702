#include "client/tutorial/finger/tutorial_variables.h"

#include "client/app/data/singleton_data_asset_instance.h"

template class Game::Containers::SingletonDataAsset<Game::Tutorial::TutorialVariables>;
