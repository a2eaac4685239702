#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/app/game_namespace.h"
#include "platform/core/json.h"

namespace Game::Analytics {

/// One extra attribute of an event: `{"Score", 12}`. The value is anything that can be written as JSON.
struct CustomAnalyticsAttribute {
    template <class T>
    CustomAnalyticsAttribute(std::string_view key, const T& value) : Key(key), Value(ToJson(value)) {}

    bool operator==(const CustomAnalyticsAttribute&) const = default;

    std::string Key;
    /// As JSON text; "null" for one that is absent.
    std::string Value;
};

using CustomAttributes = std::vector<CustomAnalyticsAttribute>;

} // namespace Game::Analytics
