#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/file.h"
#include "platform/engine/device/log.h"

namespace Platform::Engine {

/// Texts and numbers by key, kept across runs. A key that is missing or holds another type gives the fallback.
/// The engine stores changes within a second, on going to the background and on shutting down.
class PreferenceStore {
public:
    using Value = std::variant<std::string, int, float>;

    /// Far more than the game stores, and read in a moment.
    static constexpr std::size_t MaxFileSize = 64 << 20;

    /// A file that cannot be understood, or is too long, is logged and set aside under another name.
    PreferenceStore(const std::optional<std::filesystem::path>& profileFolder, EngineLog& log);

    /// The file that could not be read in this run, if any, and where it went.
    const std::vector<SetAsideFile>& SetAside() const { return _setAside; }

    bool HasKey(std::string_view key) const { return _values.contains(key); }

    std::string GetString(std::string_view key, std::string fallback = {}) const {
        return Get(key, std::move(fallback));
    }
    int GetInt(std::string_view key, int fallback = 0) const { return Get(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const { return Get(key, fallback); }

    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void SetInt(std::string_view key, int value) { Set(key, value); }
    /// Throws for a number that is not finite.
    void SetFloat(std::string_view key, float value);

    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Stores the changes now. A failure is logged, and they stay due.
    void Save();
    void SaveNowAndThen(double realSeconds);

private:
    template <class T>
    T Get(std::string_view key, T fallback) const {
        const auto entry = _values.find(key);
        const T* value = entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : fallback;
    }

    void Set(std::string_view key, Value value);

    std::optional<std::filesystem::path> _file;
    EngineLog& _log;
    std::map<std::string, Value, std::less<>> _values;
    std::vector<SetAsideFile> _setAside;
    double _nextSave = 0;
    bool _hasChanges = false;
    bool _isFailing = false;
};

} // namespace Platform::Engine
