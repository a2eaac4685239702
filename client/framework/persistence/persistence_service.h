#pragma once

#include "client/framework/locator/base_service.h"
#include "client/framework/persistence/i_persistence_service.h"

namespace Com::Orbelin::Framework {

/// Reads and writes the engine's preference store directly.
class PersistenceService final : public BaseService, public IPersistenceService {
public:
    bool HasKey(std::string_view key) const override;

    void SaveData(std::string_view key, std::string_view value) override;
    void SaveData(std::string_view key, int value) override;
    void SaveData(std::string_view key, float value) override;

    std::string GetString(std::string_view key, std::string defaultValue) const override;
    int GetInt(std::string_view key, int defaultValue) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;

    void DeleteData(std::string_view key) override;
    void DeleteAll() override;

private:
    void ReportDamaged(std::string_view key, const JsonError& error) const override;
};

} // namespace Com::Orbelin::Framework
