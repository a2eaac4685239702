#pragma once

#include <filesystem>
#include <optional>

#include "platform/sqlite/database.h"

namespace LocalServer {

/// Opens the server's database, in memory without a file, and brings its tables up to date.
Platform::Sqlite::Database OpenStorage(const std::optional<std::filesystem::path>& file);

/// What becomes of a database file that is damaged. A server that keeps the accounts of many may not lose them
/// unasked; one that a player's game keeps for that player alone starts anew rather than not at all.
enum class DamagedStorage { Refuse, SetAside };

/// Opens the file as a server would, to find out whether it is whole. A damaged one is refused with a reason, or set
/// aside, and then where it went is returned.
std::optional<std::filesystem::path> CheckStorage(const std::filesystem::path& file, DamagedStorage whenDamaged);

} // namespace LocalServer
