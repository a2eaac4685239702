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

/// Opens the file as a server would, to find out whether it is whole, before the server serves. A file that is not a
/// whole database, or in which damage was met since, is refused with a reason, or set aside beside any earlier ones,
/// and then where it went is returned. A server that sets aside reads the whole file each time; one that refuses only
/// when damage was met in it.
std::optional<std::filesystem::path> CheckStorage(const std::filesystem::path& file, DamagedStorage whenDamaged);

/// For damage found in the file: sets it aside and returns where it went, or throws the reason for not starting.
std::filesystem::path SetAsideOrRefuse(const std::filesystem::path& file, DamagedStorage whenDamaged,
                                       const Platform::Sqlite::DamagedDatabaseError& damage);

} // namespace LocalServer
