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
    if (std::filesystem::exists(*_file)) Load(*_file);
}

void PreferenceStore::Load(const std::filesystem::path& file) {
    try {
        // A byte too many is enough to refuse it, however much more there is.
        const std::string text = ReadFile(file, MaxFileSize + 1);
        if (text.size() > MaxFileSize) throw JsonError(fmt::format("the file is longer than {} bytes", MaxFileSize));
        const auto stored = FromJson<PreferenceFile>(text);
        ForEachField(stored, [this](FieldInfo, const auto& values) { _values.insert(values.begin(), values.end()); });
    } catch (const JsonError& error) {
        SetAside(file, error);
    } catch (const std::system_error& error) {
        // A pipe or a device in the file's place holds no preferences. A file that cannot be read is no mistake of
        // its content, and stops the start.
        if (error.code().category() != FileCategory()) throw;
        SetAside(file, error);
    }
}

void PreferenceStore::SetAside(const std::filesystem::path& file, const std::exception& error) {
    const auto aside = std::filesystem::path(file) += ".damaged";
    std::filesystem::rename(file, aside);
    _log.Error(fmt::format("The preferences could not be read ({}) and are now in {}.", error.what(), aside.string()));
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) throw std::invalid_argument(fmt::format("The preference {} must be finite.", key));
    Set(key, value);
}

void PreferenceStore::Set(std::string_view key, Value value) {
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
        _hasChanges = _isFailing = false;
    } catch (const std::system_error& error) {
        if (!std::exchange(_isFailing, true)) _log.Error(error.what());
    }
}

void PreferenceStore::SaveNowAndThen(double realSeconds) {
    if (!_hasChanges || realSeconds < _nextSave) return;
    _nextSave = realSeconds + SecondsBetweenSaves;
    Save();
}

} // namespace Platform::Engine
