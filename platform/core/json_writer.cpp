/*
 * Builds compact JSON in one string, while a stack of places tells what may come next. Each value
 * first passes through `BeginValue`, which checks the place and adds a comma where one is due.
 * Opening a container pushes a place and closing it pops one; within an object, the place
 * alternates between key and value. A call out of order throws before it adds to the text.
 */
#include "platform/core/json_writer.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/text.h"

namespace Platform {
namespace {

using Json = nlohmann::ordered_json;

std::string Dump(const Json& value) {
    // Compact, with other scripts left as UTF-8. Without `replace`, a broken UTF-8 byte would
    // throw.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void AppendQuoted(std::string& json, std::string_view text) {
    // Bytes outside ASCII fail this test whether `char` is signed or not, and so take the slower
    // way through the library.
    const auto isPlain = [](char letter) { return letter >= ' ' && letter <= '~' && letter != '"' && letter != '\\'; };
    if (std::ranges::all_of(text, isPlain)) {
        json.append(1, '"').append(text).append(1, '"');
    } else {
        json += Dump(text);
    }
}

/// Lowers the leading capitals, but for one that begins the next word: "IOSVersion" gives "iosVersion".
std::string ToCamelCase(std::string_view name) {
    // "UserId" has one leading capital and gives "userId"; "ID" is all capitals and gives "id".
    auto capitals = std::min(name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), name.size());
    if (capitals > 1 && capitals < name.size()) --capitals;
    return ToLowerAscii(name.substr(0, capitals)).append(name.substr(capitals));
}

void RequireInPlace(bool isInPlace) {
    if (!isInPlace) throw std::logic_error("These calls to a JSON writer do not make JSON.");
}

} // namespace

void JsonWriter::Null() {
    BeginValue();
    _text += "null";
}

void JsonWriter::Bool(bool value) {
    BeginValue();
    _text += value ? "true" : "false";
}

void JsonWriter::Integer(std::int64_t value) {
    BeginValue();
    _text += std::to_string(value);
}

void JsonWriter::Unsigned(std::uint64_t value) {
    BeginValue();
    _text += std::to_string(value);
}

template <class Real>
void JsonWriter::RealNumber(Real value) {
    // JSON has no such numbers; these are the texts that .NET writes for them.
    if (std::isnan(value)) return Text("NaN");
    if (std::isinf(value)) return Text(value > 0 ? "Infinity" : "-Infinity");

    // Must come after the returns above, since `Text` calls it too and a value may begin only
    // once.
    BeginValue();
    const auto digits = fmt::to_string(value);
    _text += digits;
    // 2.0 is formatted as "2" and becomes "2.0", so that it reads back as a real number; 1e+30
    // needs nothing.
    if (digits.find_first_of(".e") == std::string::npos) _text += ".0";
}

void JsonWriter::Number(float value) {
    RealNumber(value);
}

void JsonWriter::Number(double value) {
    RealNumber(value);
}

void JsonWriter::Text(std::string_view text) {
    BeginValue();
    AppendQuoted(_text, text);
}

void JsonWriter::Tree(const JsonTree& tree) {
    BeginValue();
    _text += tree ? Dump(*tree) : "null";
}

void JsonWriter::BeginList() {
    // Moves the outer place on before the new one covers it, so that after `EndList` the outer
    // container is ready for its next item.
    BeginValue();
    _text += '[';
    _places.push_back(Place::Element);
}

void JsonWriter::EndList() {
    Leave(Place::Element, ']');
}

void JsonWriter::BeginObject() {
    BeginValue();
    _text += '{';
    _places.push_back(Place::Key);
}

void JsonWriter::EndObject() {
    Leave(Place::Key, '}');
}

void JsonWriter::Key(std::string_view name) {
    RequireInPlace(_places.back() == Place::Key);
    Separate();
    AppendQuoted(_text, name);
    _text += ':';
    _places.back() = Place::MemberValue;
}

void JsonWriter::FieldKey(std::string_view name) {
    _options.IsCamelCase ? Key(ToCamelCase(name)) : Key(name);
}

std::string JsonWriter::Finish() && {
    // The root place is never popped, so `back()` always has something to return.
    RequireInPlace(_places.back() == Place::Root && !_text.empty());
    return std::move(_text);
}

void JsonWriter::BeginValue() {
    switch (_places.back()) {
        case Place::Root: return RequireInPlace(_text.empty());
        case Place::Element: return Separate();
        case Place::Key: return RequireInPlace(false);
        // No comma here: `Key` has already written it before the name.
        case Place::MemberValue: _places.back() = Place::Key;
    }
}

void JsonWriter::Separate() {
    // A text that ends in a bracket cannot mislead this, because its closing quote comes last.
    if (!_text.ends_with('[') && !_text.ends_with('{')) _text += ',';
}

void JsonWriter::Leave(Place expected, char bracket) {
    // Also refuses to close an object whose last key still lacks a value.
    RequireInPlace(_places.back() == expected);
    _places.pop_back();
    _text += bracket;
}

} // namespace Platform
