/*
 * Converts a record to and from its stored JSON by walking the declared fields, so a field added
 * to the record needs no change here.
 */
#include "client/services/analytics_sdk/event/model_event.h"

#include <nlohmann/json.hpp>

#include "platform/core/json.h"

namespace VelkorGameAnalyticsSDK {
namespace {

using namespace Platform;

// The added spaces and line breaks count towards the request size that `DeliveryClient` measures.
constexpr int Indent = 2;

template <class T>
bool IsDefault(const T& value) {
    return value == T{};
}

// Preferred over the template, which could not compare maps. Attributes are thus written even when
// empty.
bool IsDefault(const AttributeMap&) {
    return false;
}

} // namespace

ModelEvent::ModelEvent() = default;
ModelEvent::ModelEvent(const ModelEvent& other) = default;
ModelEvent::ModelEvent(ModelEvent&& other) noexcept = default;
ModelEvent& ModelEvent::operator=(const ModelEvent& other) = default;
ModelEvent& ModelEvent::operator=(ModelEvent&& other) noexcept = default;
ModelEvent::~ModelEvent() = default;

// Starts from a default record, so fields that `ToStoredForm` left out keep their defaults.
ModelEvent ModelEvent::FromStoredForm(std::string_view text) {
    ModelEvent record;
    ReadFields(JsonReader(ParseJson(text)), record);
    return record;
}

std::string ModelEvent::ToStoredForm() const {
    JsonWriter json;
    json.BeginObject();
    ForEachField(*this, [&json](FieldInfo field, const auto& value) {
        if (!IsDefault(value)) WriteMember(json, field.Key, value);
    });
    json.EndObject();
    // The finished text is parsed again only to indent it.
    return ParseJson(std::move(json).Finish())->dump(Indent);
}

} // namespace VelkorGameAnalyticsSDK
