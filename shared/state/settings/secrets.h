#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/record.h"

namespace ZQ::Tessaro::Shared {

/// The secrets that a client shares with its server. They come from its settings, never from the code.
struct Secrets {
    RECORD(Secrets);
    /// Authorises a `BuyGoldInputDto`.
    SECRET_FIELD(std::optional<std::string>, TEST_BUY_GOLD_SECRET);

    static constexpr std::string_view SecretsFileName = "secrets.json";
};

} // namespace ZQ::Tessaro::Shared
