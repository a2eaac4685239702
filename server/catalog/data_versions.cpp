/*
 * Gives parts of the catalog a version that is kept in the database beside a digest of their JSON,
 * and raised when that digest changes.
 */
#include "server/catalog/data_versions.h"

#include "platform/core/json.h"
#include "platform/crypto/digest.h"

namespace LocalServer {

using Platform::ToJson;
using Platform::Version;

Shared::DataVersionModel UpdateDataVersions(const Catalog& catalog, Platform::Sqlite::Database& database,
                                            Platform::DateTime now) {
    // The third number is the minute of the change, so it also rises for a client whose server lost its database.
    const std::int64_t minute = std::chrono::floor<std::chrono::minutes>(now.UnixTime()).count();
    const auto versionOf = [&](std::string_view name, const std::string& data) {
        // Equal digests leave the row as it is. Otherwise the build rises by at least one, even
        // within the same minute or after the clock went back: a stored 500 becomes 501 at minute
        // 500, and 800 at minute 800.
        database.Execute(
            "INSERT INTO data_versions VALUES (?, ?, max(?, 0)) ON CONFLICT DO UPDATE"
            " SET digest = excluded.digest, build = max(build + 1, excluded.build) WHERE digest <> excluded.digest",
            {name, Platform::Crypto::Sha256Hex(data), minute});
        // Read back because the statement may have kept the old build or chosen `build + 1`.
        const auto row = database.QueryFirst("SELECT build FROM data_versions WHERE name = ?", {name}).value();
        return Version(1, 0, static_cast<int>(row.Integer(0)), 0);
    };

    const Version oldestClient(1, 0, 0, 0);
    const Version delays = versionOf("delays", ToJson(catalog.Delays));
    return {.ClientVersion = oldestClient,
            .ClientIosVersion = oldestClient,
            .ClientAndroidVersion = oldestClient,
            .ConfigDataVersion = delays,
            .DelayDefinitionsVersion = delays,
            .BoosterDataVersion = versionOf("boosters", ToJson(catalog.Boosters.Definitions())),
            .LadderDataVersion = versionOf("ladder", ToJson(catalog.Ladder.Definition(catalog.Boosters)))};
}

} // namespace LocalServer
