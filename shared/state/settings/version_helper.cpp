/*
 * Rates how far a version is behind by testing its numbers from the most significant down.
 */
#include "shared/state/settings/version_helper.h"

namespace ZQ::Tessaro::Shared::VersionHelper {

UpdateNecessityRate CompareVersion(const std::optional<Platform::Version>& reference,
                                   const std::optional<Platform::Version>& other) {
    if (!reference || !other) return UpdateNecessityRate::Error;
    // The plain `>` tests below rely on this exit. Without it, reference 1.5.0 against other 2.0.0
    // would reach the minor numbers and give `ShouldUpdate`.
    if (*reference <= *other) return UpdateNecessityRate::Not;
    if (reference->Major() > other->Major()) return UpdateNecessityRate::Mandatory;
    if (reference->Minor() > other->Minor()) return UpdateNecessityRate::ShouldUpdate;
    if (reference->Build() > other->Build()) return UpdateNecessityRate::MayUpdate;
    // Reached when the reference is ahead only in something after the build number.
    return UpdateNecessityRate::Not;
}

} // namespace ZQ::Tessaro::Shared::VersionHelper
