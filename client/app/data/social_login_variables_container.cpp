/*
 * Instantiates the login asset's reading once, for all its callers.
 */
#include "client/app/data/social_login_variables_container.h"

#include "client/app/data/singleton_data_asset_instance.h"

template class Game::Containers::SingletonDataAsset<Game::Containers::SocialLoginVariablesContainer>;
