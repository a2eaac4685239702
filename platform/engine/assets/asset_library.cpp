/*
 * Finds assets below one folder, parses them and keeps the results by name. Templates go through
 * TemplateBlueprint, which shares one drafted blueprint per name; scenes, styles and data have
 * caches of their own, while Open and ParseTemplate work afresh on each call. Drafting calls back
 * into this class through BlueprintNamedBy and StyleNamedBy, so one request can load further
 * templates while it is still in progress. A failed read leaves no cache entry behind, so the next
 * request tries again.
 */
#include "platform/engine/assets/asset_library.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/file.h"
#include "platform/core/yaml.h"
#include "platform/engine/assets/blueprint.h"

namespace Platform::Engine {
namespace {

std::string TemplateFile(std::string_view name) {
    return fmt::format("templates/{}.yaml", name);
}

} // namespace

// The context made here has no holder object, so a reference to a scene object that is read
// through it fails. Components get a context with a holder when a template is built.
AssetLibrary::AssetLibrary(Engine& engine, std::filesystem::path folder, ComponentTable components)
    : _folder(std::move(folder)), _components(std::move(components)), _context(engine) {}

bool AssetLibrary::Exists(std::string_view file) const {
    return std::filesystem::is_regular_file(_folder / file);
}

std::string AssetLibrary::ReadBytes(std::string_view file) const {
    return ReadFile(_folder / file);
}

std::vector<std::string> AssetLibrary::List(std::string_view folder, std::string_view ending) const {
    std::vector<std::string> names;
    const auto root = _folder / folder;
    if (!std::filesystem::is_directory(root)) return names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ending) continue;
        // With root "templates", the file "templates/UI/Button.yaml" becomes "UI/Button". The
        // generic form keeps forward slashes on every platform, as the names in assets use them.
        names.push_back(entry.path().lexically_relative(root).replace_extension().generic_string());
    }
    // Directory iteration has no specified order, so sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

JsonReader AssetLibrary::Open(std::string_view file) {
    return ParseYaml(ReadBytes(file), std::string(file)).WithContext(_context);
}

Template AssetLibrary::GetTemplate(std::string_view name) {
    return {_context.GetEngine(), TemplateBlueprint(name)};
}

Template AssetLibrary::FindTemplate(std::string_view name) {
    return _templates.contains(name) || Exists(TemplateFile(name)) ? GetTemplate(name) : Template();
}

std::shared_ptr<const Blueprint> AssetLibrary::TemplateBlueprint(std::string_view name) {
    if (const auto known = _templates.find(name); known != _templates.end()) return known->second;

    // The null entry marks the template as being drafted. If its file leads back to the same name,
    // the nested call finds the null and BlueprintNamedBy reports the cycle instead of recursing
    // forever. Nested calls may add other templates meanwhile; map iterators stay valid through
    // that.
    const auto entry = _templates.emplace(name, nullptr).first;
    try {
        const std::string lastName(Split(name, '/').back());
        return entry->second = std::make_shared<Blueprint>(DraftTemplate(Open(TemplateFile(name)), lastName, *this));
    } catch (...) {
        // Left in place, the null would make a later request look like a template that includes
        // itself.
        _templates.erase(entry);
        throw;
    }
}

Template AssetLibrary::GetScene(std::string_view name) {
    if (const auto known = _scenes.find(name); known != _scenes.end()) return known->second;

    const JsonReader json = Open(fmt::format("scenes/{}.yaml", name));
    const Template scene(_context.GetEngine(), std::make_shared<Blueprint>(DraftScene(json, std::string(name), *this)));
    return _scenes.emplace(name, scene).first->second;
}

Template AssetLibrary::ParseTemplate(std::string_view yaml, std::string name) {
    return {_context.GetEngine(), std::make_shared<Blueprint>(DraftTemplate(ParseYaml(yaml, name), name, *this))};
}

Template AssetLibrary::TemplateNamedBy(const JsonReader& name) {
    // Called for its checks: a missing or circular template fails at the value that names it.
    // GetTemplate then finds the blueprint in the cache.
    BlueprintNamedBy(name);
    return GetTemplate(name.Text());
}

const Blueprint& AssetLibrary::BlueprintNamedBy(const JsonReader& name) {
    if (!_templates.contains(name.Text()) && !Exists(TemplateFile(name.Text()))) {
        name.Fail(fmt::format("there is no template \"{}\"", name.Text()));
    }
    const auto blueprint = TemplateBlueprint(name.Text());
    if (!blueprint) name.Fail("the template includes itself");
    return *blueprint;
}

JsonReader AssetLibrary::StyleNamedBy(const JsonReader& name) {
    // Assigned only once every style file has been read, so a failure leaves the optional empty.
    if (!_styles) _styles = ReadStyles();
    const auto style = _styles->find(name.Text());
    if (style == _styles->end()) name.Fail(fmt::format("there is no style \"{}\"", name.Text()));
    return style->second;
}

AssetLibrary::ByName<JsonReader> AssetLibrary::ReadStyles() {
    ByName<JsonReader> styles;
    for (const std::string& file : List("styles", ".yaml")) {
        Open(fmt::format("styles/{}.yaml", file)).ForEachMember([&](const std::string& name, const JsonReader& style) {
            // Style names are shared across files, whatever file they stand in. A repeated name is
            // an error that points at the second definition and quotes the place of the first.
            const auto [first, isNew] = styles.emplace(name, style);
            if (!isNew) style.Fail("this style is already defined at " + first->second.Location());
        });
    }
    return styles;
}

const AssetLibrary::DataEntry* AssetLibrary::FindData(std::string_view name) const {
    const auto entry = _data.find(name);
    return entry != _data.end() ? &entry->second : nullptr;
}

const AssetLibrary::DataEntry& AssetLibrary::AddData(std::string_view name, const std::type_info& type,
                                                     std::shared_ptr<void> value) {
    // Map nodes do not move, so the reference stays valid as more data is added. The shared
    // pointer to void still destroys the value as its real type.
    return _data.emplace(name, DataEntry{&type, std::move(value)}).first->second;
}

std::string AssetLibrary::DataFile(std::string_view name) {
    return fmt::format("data/{}.yaml", name);
}

void AssetLibrary::ThrowOtherType(std::string_view name) {
    throw std::logic_error(fmt::format("{} has already been read as another type.", DataFile(name)));
}

} // namespace Platform::Engine
