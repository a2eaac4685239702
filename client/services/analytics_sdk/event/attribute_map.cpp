/*
 * Keeps attribute values as JSON text and parses them only on writing, so setting one stays cheap.
 * Text that is not valid JSON is therefore noticed in `WriteJson`, not in `Set`.
 */
#include "client/services/analytics_sdk/event/attribute_map.h"

#include <algorithm>

#include "platform/core/any_json.h"

namespace VelkorGameAnalyticsSDK {

using namespace Platform;

// Searches linearly and replaces in place: setting a, b and then a again leaves a first, with the
// new value.
void AttributeMap::Set(std::string_view name, std::string json) {
    const auto known = std::ranges::find(_attributes, name, &Attribute::Name);
    if (known == _attributes.end()) {
        _attributes.push_back({std::string(name), std::move(json)});
    } else {
        known->Json = std::move(json);
    }
}

// Merges into what is already there; a member with a known name replaces that value.
void AttributeMap::ReadJson(const JsonReader& json) {
    json.ForEachMember(
        [this](const std::string& name, const JsonReader& value) { Set(name, ToJson(AnyJson(value.Tree()))); });
}

void AttributeMap::WriteJson(JsonWriter& json) const {
    json.BeginObject();
    for (const auto& [name, value] : _attributes) {
        json.Key(name);
        json.Tree(ParseJson(value));
    }
    json.EndObject();
}

} // namespace VelkorGameAnalyticsSDK
