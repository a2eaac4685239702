#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/json.h"
#include "platform/engine/assets/component_table.h"
#include "platform/engine/assets/template.h"

namespace Platform::Engine {

/// The asset folder of one engine. Scenes, templates, styles and data are parsed on first use, and only once.
/// What is missing or malformed throws, naming the file and the path within it.
class AssetLibrary {
public:
    AssetLibrary(Engine& engine, std::filesystem::path folder, ComponentTable components);
    AssetLibrary(const AssetLibrary&) = delete;

    const std::filesystem::path& Folder() const { return _folder; }
    const ComponentTable& Components() const { return _components; }

    /// By its path in the asset folder, with its ending.
    bool Exists(std::string_view file) const;
    std::string ReadBytes(std::string_view file) const;
    /// The files with an ending below a folder, sorted, named without the two: `List("templates", ".yaml")`.
    std::vector<std::string> List(std::string_view folder, std::string_view ending) const;

    /// templates/<name>.yaml
    Template GetTemplate(std::string_view name);
    /// Empty when there is no such file.
    Template FindTemplate(std::string_view name);
    /// scenes/<name>.yaml, as one object that holds the scene's.
    Template GetScene(std::string_view name);
    /// A template from a text in place of a file.
    Template ParseTemplate(std::string_view yaml, std::string name);

    /// Parses any YAML file afresh. Its fields may name sprites and templates.
    JsonReader Open(std::string_view file);

    template <class T>
    T Read(std::string_view file) {
        return Platform::Read<T>(Open(file));
    }

    /// The one T read from data/<name>.yaml. A change to it lasts as long as the engine.
    template <class T>
    T& Data(std::string_view name) {
        const DataEntry* entry = FindData(name);
        if (!entry) entry = &AddData(name, typeid(T), std::make_shared<T>(Read<T>(DataFile(name))));
        if (*entry->Type == typeid(T)) return *static_cast<T*>(entry->Value.get());
        ThrowOtherType(name);
    }

    /// The data asset that is named after its class.
    template <class T>
    T& Data() {
        static const std::string name = ShortTypeName(typeid(T));
        return Data<T>(name);
    }

    /// What a value in an asset names; if there is none, the error points at that value.
    Template TemplateNamedBy(const JsonReader& name);
    const Blueprint& BlueprintNamedBy(const JsonReader& name);
    JsonReader StyleNamedBy(const JsonReader& name);

private:
    template <class Value>
    using ByName = std::map<std::string, Value, std::less<>>;

    // Not a `std::any`, which every file that reads a data asset would make a manager of.
    struct DataEntry {
        const std::type_info* Type;
        std::shared_ptr<void> Value;
    };

    const DataEntry* FindData(std::string_view name) const;
    const DataEntry& AddData(std::string_view name, const std::type_info& type, std::shared_ptr<void> value);

    static std::string DataFile(std::string_view name);
    [[noreturn]] static void ThrowOtherType(std::string_view name);

    std::shared_ptr<const Blueprint> TemplateBlueprint(std::string_view name);
    ByName<JsonReader> ReadStyles();

    std::filesystem::path _folder;
    ComponentTable _components;
    AssetContext _context;
    /// Null while a template is being drafted.
    ByName<std::shared_ptr<const Blueprint>> _templates;
    ByName<Template> _scenes;
    std::optional<ByName<JsonReader>> _styles;
    ByName<DataEntry> _data;
};

} // namespace Platform::Engine
