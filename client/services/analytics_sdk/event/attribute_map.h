#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform {
class JsonReader;
class JsonWriter;
} // namespace Platform

namespace VelkorGameAnalyticsSDK {

/// JSON values by name, in the order first set. A value stays text until a worker writes it.
class AttributeMap {
public:
    void Set(std::string_view name, std::string json);

    void ReadJson(const Platform::JsonReader& json);
    void WriteJson(Platform::JsonWriter& json) const;

private:
    struct Attribute {
        std::string Name;
        std::string Json;
    };

    std::vector<Attribute> _attributes;
};

} // namespace VelkorGameAnalyticsSDK
