#include "client/framework/persistence/persistence_service.h"

#include <utility>

#include <fmt/format.h>

#include "platform/engine/device/preference_store.h"
#include "platform/engine/engine.h"

namespace Com::Orbelin::Framework {

bool PersistenceService::HasKey(std::string_view key) const {
    return GetEngine().Preferences().HasKey(key);
}

void PersistenceService::SaveData(std::string_view key, std::string_view value) {
    GetEngine().Preferences().SetString(key, std::string(value));
}

void PersistenceService::SaveData(std::string_view key, int value) {
    GetEngine().Preferences().SetInt(key, value);
}

void PersistenceService::SaveData(std::string_view key, float value) {
    GetEngine().Preferences().SetFloat(key, value);
}

std::string PersistenceService::GetString(std::string_view key, std::string defaultValue) const {
    return GetEngine().Preferences().GetString(key, std::move(defaultValue));
}

int PersistenceService::GetInt(std::string_view key, int defaultValue) const {
    return GetEngine().Preferences().GetInt(key, defaultValue);
}

float PersistenceService::GetFloat(std::string_view key, float defaultValue) const {
    return GetEngine().Preferences().GetFloat(key, defaultValue);
}

void PersistenceService::DeleteData(std::string_view key) {
    GetEngine().Preferences().DeleteKey(key);
}

void PersistenceService::DeleteAll() {
    GetEngine().Preferences().DeleteAll();
}

void PersistenceService::ReportDamaged(std::string_view key, const JsonError& error) const {
    LogError(fmt::format("The stored value of \"{}\" is damaged and is ignored: {}", key, error.what()));
}

} // namespace Com::Orbelin::Framework
