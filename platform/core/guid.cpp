/*
 * Makes, reads and prints 16-byte identifiers. Reading and printing share one rule for where the
 * dashes stand, so text from ToString parses back to the same bytes.
 */
#include "platform/core/guid.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <unistd.h>

namespace Platform {
namespace {

constexpr std::size_t DigitCount = 32;
constexpr std::size_t GroupedLength = 36;

// Counts bytes, not characters: two digits each, so a dash before byte 4 follows 8 digits.
bool StartsGroup(std::size_t byteIndex) {
    return byteIndex == 4 || byteIndex == 6 || byteIndex == 8 || byteIndex == 10;
}

} // namespace

Guid Guid::NewGuid() {
    Bytes bytes;
    if (getentropy(bytes.data(), bytes.size()) != 0) {
        throw std::system_error(errno, std::generic_category(), "No random bytes for a GUID");
    }
    // Only the high bits are replaced and the rest stay random: 0xA7 becomes 0x47 here, and 0xE5
    // in byte 8 becomes 0xA5.
    bytes[6] = (bytes[6] & 0x0F) | 0x40; // version 4
    bytes[8] = (bytes[8] & 0x3F) | 0x80; // the RFC 4122 variant
    return Guid(bytes);
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    const bool isGrouped = text.size() == GroupedLength;
    // Either length is exactly what the loop consumes, 32 digits with or without 4 dashes, so the
    // loop needs no bounds check.
    if (!isGrouped && text.size() != DigitCount) return std::nullopt;

    Bytes bytes;
    const char* digits = text.data();
    for (std::size_t index = 0; index < bytes.size(); ++index, digits += 2) {
        if (isGrouped && StartsGroup(index) && *digits++ != '-') return std::nullopt;
        // One digit is enough for from_chars to succeed, as in "4g"; the end pointer shows whether
        // both were used.
        if (std::from_chars(digits, digits + 2, bytes[index], 16).ptr != digits + 2) return std::nullopt;
    }
    return Guid(bytes);
}

Guid Guid::Parse(std::string_view text) {
    if (const auto guid = TryParse(text)) return *guid;
    throw std::invalid_argument(fmt::format("\"{}\" is not a GUID.", text));
}

std::string Guid::ToString() const {
    std::string text;
    text.reserve(GroupedLength);
    for (std::size_t index = 0; index < _bytes.size(); ++index) {
        if (StartsGroup(index)) text += '-';
        fmt::format_to(std::back_inserter(text), "{:02x}", _bytes[index]);
    }
    return text;
}

} // namespace Platform

std::size_t std::hash<Platform::Guid>::operator()(const Platform::Guid& guid) const noexcept {
    const auto& bytes = guid.ToBytes();
    return std::hash<std::string_view>{}({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}
