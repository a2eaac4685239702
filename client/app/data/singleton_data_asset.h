#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "client/app/game_namespace.h"
#include "platform/engine/device/log.h"

namespace Game::Containers {

/// The base of a record of which a client has just one, read from assets/data/<its class name>.yaml.
///
/// Reading a record instantiates its whole field list, so `Instance` is defined in singleton_data_asset_instance.h and
/// instantiated once, in the asset's own .cpp file (`template class SingletonDataAsset<T>;`), not by every caller.
template <class T>
class SingletonDataAsset {
public:
    /// Reads the file on first use. Throws when it is missing or malformed, and tries again the next time.
    static T& Instance(Engine& engine);

protected:
    /// For a lookup that finds no row.
    void Report(Severity severity, std::string_view text) const {
        if (_log) _log->Write(severity, text);
    }

private:
    EngineLog* _log = nullptr;
};

/// The first row whose column holds the key; null when there is none.
template <class Row, class Key>
const Row* FindRow(const std::vector<Row>& rows, Key Row::*column, Key key) {
    const auto row = std::ranges::find(rows, key, column);
    return row == rows.end() ? nullptr : &*row;
}

} // namespace Game::Containers
