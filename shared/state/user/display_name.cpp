#include "shared/state/user/display_name.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "platform/core/utf8.h"

namespace ZQ::Tessaro::Shared {
namespace {

struct Range {
    char32_t First;
    char32_t Last;
};

bool IsIn(char32_t character, std::initializer_list<Range> ranges) {
    return std::ranges::any_of(
        ranges, [character](Range range) { return character >= range.First && character <= range.Last; });
}

/// Controls, and the characters that only steer the text around them: direction marks, joiners, soft hyphens and the
/// like. Private characters and non-characters look like nothing that anybody agreed on.
bool IsControlOrFormat(char32_t character) {
    constexpr char32_t PlaneEnd = 0xFFFE;
    return (character & PlaneEnd) == PlaneEnd ||
           IsIn(character,
                {{0x0, 0x1F},        {0x7F, 0x9F},       {0xAD, 0xAD},       {0x600, 0x605},     {0x61C, 0x61C},
                 {0x6DD, 0x6DD},     {0x70F, 0x70F},     {0x890, 0x891},     {0x8E2, 0x8E2},     {0x180E, 0x180E},
                 {0x200B, 0x200F},   {0x2028, 0x202E},   {0x2060, 0x206F},   {0xD800, 0xF8FF},   {0xFDD0, 0xFDEF},
                 {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F},
                 {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF}, {0xF0000, 0x10FFFF}});
}

/// Spaces of every width, the fillers that some scripts draw as nothing, and the marks that only change a letter.
bool IsBlank(char32_t character) {
    return IsIn(character, {{0x20, 0x20},
                            {0xA0, 0xA0},
                            {0x300, 0x36F},
                            {0x115F, 0x1160},
                            {0x1680, 0x1680},
                            {0x1AB0, 0x1AFF},
                            {0x1DC0, 0x1DFF},
                            {0x2000, 0x200A},
                            {0x202F, 0x202F},
                            {0x205F, 0x205F},
                            {0x20D0, 0x20FF},
                            {0x2800, 0x2800},
                            {0x3000, 0x3000},
                            {0x3164, 0x3164},
                            {0xFE00, 0xFE0F},
                            {0xFE20, 0xFE2F},
                            {0xFFA0, 0xFFA0}});
}

} // namespace

bool IsFitName(std::string_view name) {
    const std::size_t length = Platform::Utf16Length(name);
    const std::u32string characters = Platform::DecodeUtf8(name);
    return length >= ShortestName && length <= LongestName && std::ranges::none_of(characters, IsControlOrFormat) &&
           !std::ranges::all_of(characters, IsBlank);
}

} // namespace ZQ::Tessaro::Shared
