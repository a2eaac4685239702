/*
 * Holds a JSON value as nothing, a tree or a typed record, and turns each into a reader or written
 * JSON on demand. Writing goes by the alternative held, and reading a record goes through its
 * written text.
 */
#include "platform/core/any_json.h"

namespace Platform {

AnyJson::AnyJson(JsonTree tree) {
    // A JSON null is stored as nothing, so HasValue is false for it.
    if (tree && !JsonReader(tree).IsNull()) _value = std::move(tree);
}

AnyJson::AnyJson(const AnyJson& other) = default;
AnyJson::AnyJson(AnyJson&& other) noexcept = default;
AnyJson& AnyJson::operator=(const AnyJson& other) = default;
AnyJson& AnyJson::operator=(AnyJson&& other) noexcept = default;
AnyJson::~AnyJson() = default;

JsonReader AnyJson::Reader() const {
    const auto* tree = std::get_if<JsonTree>(&_value);
    // Without a tree, each call writes the value and parses it again.
    return JsonReader(tree ? *tree : ParseJson(ToJson(*this)));
}

std::optional<std::string> AnyJson::TypeName() const {
    const auto* record = std::get_if<RecordPointer>(&_value);
    return record && *record ? std::optional((*record)->TypeName()) : std::nullopt;
}

void AnyJson::ReadJson(const JsonReader& json) {
    *this = AnyJson(json.Tree());
}

void AnyJson::WriteJson(JsonWriter& json) const {
    if (const auto* tree = std::get_if<JsonTree>(&_value)) return json.Tree(*tree);
    // A moved-from value can still hold this alternative with an empty pointer, which is written
    // as null.
    if (const auto* record = std::get_if<RecordPointer>(&_value); record && *record) return (*record)->WriteTo(json);
    json.Null();
}

} // namespace Platform
