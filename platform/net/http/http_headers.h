#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Net {

struct HttpHeader {
    std::string Name;
    std::string Value;
};

/// Headers in the order first set, one for each name. Names ignore ASCII case.
class HttpHeaders {
public:
    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<HttpHeader> headers);

    void Set(std::string_view name, std::string_view value);
    void Remove(std::string_view name);
    std::optional<std::string> Find(std::string_view name) const;

    /// False when a name or a value could break out of its line. Such headers are never sent.
    bool AreWellFormed() const;

    auto begin() const { return _headers.begin(); }
    auto end() const { return _headers.end(); }

private:
    std::vector<HttpHeader> _headers;
};

/// Whether the text can be a method or a header's name.
bool IsHttpToken(std::string_view text);

} // namespace Platform::Net
