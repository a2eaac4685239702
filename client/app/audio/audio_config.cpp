/*
 * Instantiates the singleton asset template for AudioConfig in this source file.
 */
#include "client/app/audio/audio_config.h"

#include "client/app/data/singleton_data_asset_instance.h"

template class Game::Containers::SingletonDataAsset<Game::Audio::AudioConfig>;
