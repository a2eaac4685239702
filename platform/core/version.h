#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/text.h"

namespace Platform {

/// Two to four dotted numbers. A number that is left out orders below every number, so "1.2" is below "1.2.0".
class Version {
public:
    constexpr Version() = default;
    Version(int major, int minor, std::optional<int> build = {}, std::optional<int> revision = {});

    static std::optional<Version> TryParse(std::string_view text);
    static Version Parse(std::string_view text);

    int Major() const { return _major; }
    int Minor() const { return _minor; }
    std::optional<int> Build() const { return _build; }
    std::optional<int> Revision() const { return _revision; }

    std::string ToString() const;

    auto operator<=>(const Version&) const = default;

private:
    int _major = 0;
    int _minor = 0;
    std::optional<int> _build;
    std::optional<int> _revision;
};

} // namespace Platform
