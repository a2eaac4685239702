#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "client/framework/locator/i_service.h"
#include "platform/core/json.h"

namespace Com::Orbelin::Framework {

/// What is stored as JSON text: a record, a list or an enumeration.
template <class T>
concept StoredAsJson = std::is_enum_v<T> ||(std::is_class_v<T> && !std::is_convertible_v<T, std::string_view>);

/// Values by key, kept across runs. A key that is missing, or holds another type, gives the default.
class IPersistenceService : public IService {
public:
    virtual bool HasKey(std::string_view key) const = 0;

    virtual void SaveData(std::string_view key, std::string_view value) = 0;
    virtual void SaveData(std::string_view key, int value) = 0;
    virtual void SaveData(std::string_view key, float value) = 0;
    /// As 1 or 0. It is a template so that a text does not turn into `true`.
    void SaveData(std::string_view key, std::same_as<bool> auto value) { SaveData(key, value ? 1 : 0); }
    void SaveData(std::string_view key, const StoredAsJson auto& value) { SaveData(key, ToJson(value)); }

    virtual std::string GetString(std::string_view key, std::string defaultValue = {}) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0) const = 0;
    bool GetBool(std::string_view key, bool defaultValue = false) const { return GetInt(key, defaultValue) != 0; }

    /// None when the key is missing. A text that is no T is logged, and counts as missing.
    template <class T>
    std::optional<T> GetObject(std::string_view key) const {
        const std::string text = GetString(key);
        try {
            return text.empty() ? std::nullopt : FromJson<std::optional<T>>(text);
        } catch (const JsonError& error) {
            ReportDamaged(key, error);
            return std::nullopt;
        }
    }

    template <class T>
    T GetObject(std::string_view key, T defaultValue) const {
        return GetObject<T>(key).value_or(std::move(defaultValue));
    }

    virtual void DeleteData(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

private:
    virtual void ReportDamaged(std::string_view key, const JsonError& error) const = 0;
};

} // namespace Com::Orbelin::Framework
