#pragma once

#include <filesystem>
#include <optional>

#include "platform/sqlite/database.h"

namespace LocalServer {

/// Opens the server's database, in memory without a file, and brings its tables up to date.
Platform::Sqlite::Database OpenStorage(const std::optional<std::filesystem::path>& file);

} // namespace LocalServer
