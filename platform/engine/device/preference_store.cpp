/*
 * Keeps the preferences in one map in memory and mirrors it to a JSON file in the profile folder.
 * The constructor loads the file; setting and deleting only change the map and mark it as changed,
 * and Save then writes the whole map. Without a profile folder there is no file, and the values
 * last only as long as the store.
 */
#include "platform/engine/device/preference_store.h"

#include <cmath>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/core/file.h"
#include "platform/core/json.h"

namespace Platform::Engine {
namespace {

constexpr double SecondsBetweenSaves = 1;

template <class T>
using ByKey = std::map<std::string, T>;

/// One map for each type, since JSON cannot tell the float 1 from the int.
struct PreferenceFile {
    RECORD(PreferenceFile);
    FIELD(ByKey<std::string>, Strings);
    FIELD(ByKey<int>, Ints);
    FIELD(ByKey<float>, Floats);

    void Put(const std::string& key, const std::string& value) { Strings[key] = value; }
    void Put(const std::string& key, int value) { Ints[key] = value; }
    void Put(const std::string& key, float value) { Floats[key] = value; }
};

} // namespace

PreferenceStore::PreferenceStore(const std::optional<std::filesystem::path>& profileFolder, EngineLog& log)
    : _log(log) {
    if (!profileFolder) return;
    _file = *profileFolder / "preferences.json";
    LoadOwnFile(
        *_file, MaxFileSize,
        [this](const std::string& text) {
            const auto stored = FromJson<PreferenceFile>(text);
            // Inserting does not overwrite, so a key found under several types keeps the value
            // visited first.
            ForEachField(stored,
                         [this](FieldInfo, const auto& values) { _values.insert(values.begin(), values.end()); });
        },
        _setAside);
    for (const auto& aside : _setAside)
        _log.Error(fmt::format("The preferences could not be read ({}) and are now in {}.", aside.Reason,
                               aside.Path.string()));
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(value)) throw std::invalid_argument(fmt::format("The preference {} must be finite.", key));
    Set(key, value);
}

void PreferenceStore::Set(std::string_view key, Value value) {
    // Setting an equal value causes no write. The type counts too: the int 1 in place of the float
    // 1 is a change.
    if (const auto entry = _values.find(key); entry != _values.end() && entry->second == value) return;
    _values.insert_or_assign(std::string(key), std::move(value));
    _hasChanges = true;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    _hasChanges |= _values.erase(std::string(key)) > 0;
}

void PreferenceStore::DeleteAll() {
    _values.clear();
    _hasChanges = true;
}

void PreferenceStore::Save() {
    if (!_file || !_hasChanges) return;

    PreferenceFile content;
    for (const auto& entry : _values) {
        std::visit([&](const auto& value) { content.Put(entry.first, value); }, entry.second);
    }
    try {
        ReplaceFile(*_file, ToJson(content));
        // Reached only if the file was replaced, so after a failure the changes stay marked for
        // the next attempt.
        _hasChanges = _isFailing = false;
    } catch (const std::system_error& error) {
        // Logs only the first of several failures in a row, since SaveNowAndThen keeps trying.
        if (!std::exchange(_isFailing, true)) _log.Error(error.what());
    }
}

void PreferenceStore::SaveNowAndThen(double realSeconds) {
    if (!_hasChanges || realSeconds < _nextSave) return;
    // Moved on before saving, so a failed attempt also waits its second.
    _nextSave = realSeconds + SecondsBetweenSaves;
    Save();
}

} // namespace Platform::Engine
