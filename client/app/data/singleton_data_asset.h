#pragma once

#include <algorithm>
#include <vector>

#include "client/app/game_namespace.h"
#include "platform/engine/assets/asset_library.h"
#include "platform/engine/engine.h"

namespace Game::Containers {

/// The base of a record of which a client has just one, read from assets/data/<its class name>.yaml.
template <class T>
class SingletonDataAsset {
public:
    /// Reads the file on first use. Throws when it is missing or malformed, and tries again the next time.
    static T& Instance(Engine& engine) {
        T& asset = engine.Assets().Data<T>();
        asset._log = &engine.Log();
        return asset;
    }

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
