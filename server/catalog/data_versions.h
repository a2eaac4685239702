#pragma once

#include "platform/core/date_time.h"
#include "platform/sqlite/database.h"
#include "server/catalog/catalog.h"
#include "shared/state/settings/data_version_model.h"

namespace LocalServer {

/// The versions under which clients cache the catalog. Each rises by itself when its data differs from the last run's.
Shared::DataVersionModel UpdateDataVersions(const Catalog& catalog, Platform::Sqlite::Database& database,
                                            Platform::DateTime now);

} // namespace LocalServer
