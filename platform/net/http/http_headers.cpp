/*
 * Keeps headers in a list in which names match without regard to ASCII case, and checks that they
 * can be written as header lines.
 */
#include "platform/net/http/http_headers.h"

#include <algorithm>

#include "platform/core/text.h"

namespace Platform::Net {
namespace {

// The test keeps only a view, so the name must outlive it.
auto IsNamed(std::string_view name) {
    return [name](const HttpHeader& header) { return EqualsIgnoringAsciiCase(header.Name, name); };
}

bool EndsLine(char letter) {
    return letter == '\r' || letter == '\n' || letter == '\0';
}

} // namespace

HttpHeaders::HttpHeaders(std::initializer_list<HttpHeader> headers) {
    // Through Set, a repeated name keeps its first place and takes the last value.
    for (const auto& [name, value] : headers) Set(name, value);
}

void HttpHeaders::Set(std::string_view name, std::string_view value) {
    if (const auto found = std::ranges::find_if(_headers, IsNamed(name)); found != _headers.end()) {
        // The first spelling of the name stays: setting "content-type" after "Content-Type"
        // changes only the value.
        found->Value = value;
    } else {
        _headers.push_back({std::string(name), std::string(value)});
    }
}

void HttpHeaders::Remove(std::string_view name) {
    std::erase_if(_headers, IsNamed(name));
}

std::optional<std::string> HttpHeaders::Find(std::string_view name) const {
    const auto found = std::ranges::find_if(_headers, IsNamed(name));
    if (found == _headers.end()) return std::nullopt;
    return found->Value;
}

bool HttpHeaders::AreWellFormed() const {
    return std::ranges::all_of(_headers, [](const HttpHeader& header) {
        // A line end within a value would start another header line. An empty list passes.
        return IsHttpToken(header.Name) && std::ranges::none_of(header.Value, EndsLine);
    });
}

bool IsHttpToken(std::string_view text) {
    constexpr std::string_view Allowed =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!#$%&'*+-.^_`|~";
    // Empty text needs its own test, because the search finds no forbidden letter in it.
    return !text.empty() && text.find_first_not_of(Allowed) == std::string_view::npos;
}

} // namespace Platform::Net
