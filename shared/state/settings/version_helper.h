#pragma once

#include <optional>

#include "platform/core/enumeration.h"
#include "platform/core/version.h"

namespace ZQ::Tessaro::Shared {

/// How far a version has fallen behind.
ENUMERATION(UpdateNecessityRate, Error = 0, Not = 1, MayUpdate = 2, ShouldUpdate = 4, Mandatory = 8);

namespace VersionHelper {

/// Rates `other`, the version at hand, by the first number in which `reference` is ahead of it: major, minor or build.
/// `Error` when either is absent.
UpdateNecessityRate CompareVersion(const std::optional<Platform::Version>& reference,
                                   const std::optional<Platform::Version>& other);

} // namespace VersionHelper

} // namespace ZQ::Tessaro::Shared
