/*
 * Runs CompareVersion over a table of version pairs and expects the rating in each row, with both
 * versions in the message when it differs.
 */
#include "shared/state/settings/version_helper.h"

#include <gmock/gmock.h>

namespace ZQ::Tessaro::Shared {
namespace {

TEST(VersionHelper, RatesByTheFirstNumberThatIsBehind) {
    using enum UpdateNecessityRate;
    // The first number that differs decides: 1.2.0 against 1.1.9 parts at the second. A missing
    // number ranks below a zero, so 1.2.0 against 1.2 is MayUpdate, but the reverse is Not.
    const struct {
        std::string_view Reference, Other;
        UpdateNecessityRate Rate;
    } cases[] = {
        {"2.0", "1.9.9.9", Mandatory},
        {"1.2.0", "1.1.9", ShouldUpdate},
        {"1.2.3", "1.2.2", MayUpdate},
        {"1.2.0", "1.2", MayUpdate},
        {"1.2.3.5", "1.2.3.4", Not},
        {"1.2", "1.2.0", Not},
        {"1.2", "1.2", Not},
        {"1.9.9", "2.0", Not},
        {"", "1.0", Error},
        {"1.0", "", Error},
    };
    for (const auto& each : cases) {
        const auto rate = VersionHelper::CompareVersion(Platform::Version::TryParse(each.Reference),
                                                        Platform::Version::TryParse(each.Other));
        EXPECT_EQ(rate, each.Rate) << each.Reference << " against " << each.Other;
    }
}

} // namespace
} // namespace ZQ::Tessaro::Shared
