/*
 * Instantiates the tool icons' reading once, for all their callers.
 */
#include "client/app/data/tool_icon_container.h"

#include "client/app/data/singleton_data_asset_instance.h"

template class Game::Containers::SingletonDataAsset<Game::Containers::ToolIconContainer>;
