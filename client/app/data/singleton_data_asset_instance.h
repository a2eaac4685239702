#pragma once

#include "client/app/data/singleton_data_asset.h"
#include "platform/engine/assets/asset_library.h"
#include "platform/engine/engine.h"

namespace Game::Containers {

/// Only for the file that instantiates an asset's reading once: see `SingletonDataAsset`.
template <class T>
T& SingletonDataAsset<T>::Instance(Engine& engine) {
    T& asset = engine.Assets().Data<T>();
    asset._log = &engine.Log();
    return asset;
}

} // namespace Game::Containers
