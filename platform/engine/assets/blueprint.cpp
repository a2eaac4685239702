/*
 * Turns the YAML of a template or scene into a Blueprint tree. Draft starts from a copy of the
 * named template, and Apply then lays styles, own keys, children and forwards over it in that
 * order. Plain values are overwritten as they are read, whereas component fields are kept as
 * layers, to be read later when the object is built. Template and style names are resolved by the
 * AssetLibrary, which may start another Drafter for a template not yet drafted.
 */
#include "platform/engine/assets/blueprint.h"

#include <algorithm>
#include <span>

#include "platform/engine/assets/asset_library.h"
#include "platform/engine/assets/component_table.h"

namespace Platform::Engine {
namespace {

// Takes one name per level: "Body/Arm" finds "Body" in the list, then "Arm" among its children.
// The first object of a name wins, with no return to a later sibling if the rest of the path
// fails. The pointer leads into a vector, so it goes stale when that vector grows.
Blueprint* FindByPath(std::span<Blueprint> objects, std::string_view path) {
    const auto slash = path.find('/');
    const auto object = std::ranges::find(objects, path.substr(0, slash), &Blueprint::Name);
    if (object == objects.end()) return nullptr;
    return slash == std::string_view::npos ? &*object : FindByPath(object->Children, path.substr(slash + 1));
}

/// A lone value stands for a list of one.
void ForEachElement(const JsonReader& json, const auto& visit) {
    if (!json.IsList()) return visit(json);
    for (std::size_t index = 0; index < json.Size(); ++index) visit(json.Element(index));
}

/// The object that really has a component of this kind.
Blueprint& BearerOf(const ComponentKind& kind, Blueprint& object) {
    // The child may forward the kind in turn, so this goes down until an object does not. The path
    // can be followed unchecked because Forward has verified it, and drafting neither removes nor
    // renames children.
    const auto forward = object.Forwards.find(&kind);
    return forward == object.Forwards.end() ? object : BearerOf(kind, *FindByPath(object.Children, forward->second));
}

// Finds the part or adds an empty one, so an object bears a kind at most once. The reference holds
// until that object's list of parts changes.
Blueprint::Part& PartOf(const ComponentKind& kind, Blueprint& object) {
    auto& parts = BearerOf(kind, object).Parts;
    const auto part = std::ranges::find(parts, &kind, &Blueprint::Part::Kind);
    return part != parts.end() ? *part : parts.emplace_back(Blueprint::Part{&kind});
}

// The layers go with the part: if a later description names the kind again, it starts without the
// inherited fields.
void RemovePart(const ComponentKind& kind, Blueprint& object) {
    std::erase_if(BearerOf(kind, object).Parts, [&kind](const Blueprint::Part& part) { return part.Kind == &kind; });
}

/// Lays descriptions over one another: the template, then the styles, then the object's own keys.
class Drafter {
public:
    explicit Drafter(AssetLibrary& assets) : _assets(assets) {}

    Blueprint Draft(const JsonReader& json, std::string name) {
        Blueprint object;
        // This copies the shared blueprint, so later changes stay with this object.
        if (const auto base = json.FindMember("template")) object = _assets.BlueprintNamedBy(*base);
        if (const auto given = json.FindMember("name")) name = given->Text();
        // The "name" key beats the name passed in, which beats the template's. Children are
        // drafted with an empty name, so one without the key keeps the name of its template.
        if (!name.empty()) object.Name = std::move(name);
        if (object.Name.empty()) json.Fail("an object needs a name or a template");
        Apply(json, object);
        return object;
    }

    void ApplyChildren(const JsonReader& json, Blueprint& parent) {
        const std::size_t inheritedCount = parent.Children.size();
        for (std::size_t index = 0; index < json.Size(); ++index) {
            const JsonReader child = json.Element(index);
            const auto name = child.FindMember("name");
            // Only children present before this list can be overridden, so two new entries of the
            // same name become two objects. The span is taken anew each round because push_back
            // can move the children.
            const auto inherited = std::span(parent.Children).first(inheritedCount);
            if (Blueprint* overridden = name ? FindByPath(inherited, name->Text()) : nullptr) {
                Override(child, *overridden);
            } else if (name && name->Text().find('/') != std::string::npos) {
                name->Fail(fmt::format("there is no inherited object \"{}\"", name->Text()));
            } else {
                parent.Children.push_back(Draft(child, ""));
            }
        }
    }

private:
    void Override(const JsonReader& json, Blueprint& object) {
        if (const auto base = json.FindMember("template")) base->Fail("only a new object can have a template");
        Apply(json, object);
    }

    // Later steps win over earlier ones: if a style sets the rotation to 90 and the object's own
    // key says 45, the result is 45. Forwards come last because their paths may name children that
    // were just added.
    void Apply(const JsonReader& json, Blueprint& object) {
        if (const auto styles = json.FindMember("style")) {
            ForEachElement(*styles, [&](const JsonReader& name) { ApplyStyle(name, object); });
        }
        json.ForEachMember([&](const std::string& key, const JsonReader& value) { ApplyKey(key, value, object); });
        if (const auto children = json.FindMember("children")) ApplyChildren(*children, object);
        if (const auto forwards = json.FindMember("forward")) {
            forwards->ForEachMember(
                [&](const std::string& key, const JsonReader& path) { Forward(key, path, object); });
        }
    }

    void ApplyStyle(const JsonReader& name, Blueprint& object) {
        // Holds the styles being applied right now, not those already finished. A style may
        // therefore be used twice in a row, but not from within itself.
        if (std::ranges::count(_openStyles, name.Text()) > 0) name.Fail("the style includes itself");
        _openStyles.push_back(name.Text());
        // Going through Override lets a style hold whatever an object may, even further styles,
        // except a template.
        Override(_assets.StyleNamedBy(name), object);
        _openStyles.pop_back();
    }

    void ApplyKey(const std::string& key, const JsonReader& value, Blueprint& object) {
        // These are handled by Draft, ApplyChildren and Apply, in an order that does not depend on
        // where they stand in the file.
        if (key == "name" || key == "template" || key == "style" || key == "children" || key == "forward") return;
        if (key == "tag") return ReadInto(value, object.Tag);
        if (key == "active") return ReadInto(value, object.IsActive);
        if (key == "position") return ReadInto(value, object.Position);
        if (key == "rotation") return ReadInto(value, object.Rotation);
        if (key == "scale") return ReadInto(value, object.Scale);
        if (key == "components") return ApplyComponents(value, object);
        ApplyComponent(key, value, object);
    }

    void ApplyComponents(const JsonReader& json, Blueprint& object) {
        if (json.IsObject()) {
            json.ForEachMember(
                [&](const std::string& key, const JsonReader& value) { ApplyComponent(key, value, object); });
        } else {
            // The list form only makes sure that the components exist; it gives them no fields.
            ForEachElement(json, [&](const JsonReader& name) { PartOf(KindOf(name.Text(), name), object); });
        }
    }

    // `image: false` removes the component, `image: true` or a null only makes sure it is there,
    // and any other value adds a layer over the inherited ones. The key is looked up first, so an
    // unknown one fails even when its value is false.
    void ApplyComponent(const std::string& key, const JsonReader& fields, Blueprint& object) {
        const ComponentKind& kind = KindOf(key, fields);
        if (fields.IsBool() && !fields.Bool()) return RemovePart(kind, object);
        Blueprint::Part& part = PartOf(kind, object);
        if (!fields.IsNull() && !fields.IsBool()) part.Layers.push_back(fields);
    }

    void Forward(const std::string& key, const JsonReader& path, Blueprint& object) {
        const ComponentKind& kind = KindOf(key, path);
        if (!FindByPath(object.Children, path.Text())) path.Fail(fmt::format("there is no child \"{}\"", path.Text()));
        // Must be set before PartOf is called below, which then finds the child's part instead of
        // the object's own.
        object.Forwards[&kind] = path.Text();

        const auto own = std::ranges::find(object.Parts, &kind, &Blueprint::Part::Kind);
        if (own == object.Parts.end()) return;
        // Moves what the object already said about the component to the child. The layers go after
        // the child's own, so they override them: child [a] and object [b] give [a, b].
        std::ranges::copy(own->Layers, std::back_inserter(PartOf(kind, object).Layers));
        object.Parts.erase(own);
    }

    // The class name and the short key lead to the same row, so kinds can be compared by address
    // elsewhere. `place` only serves to locate the error.
    const ComponentKind& KindOf(const std::string& key, const JsonReader& place) const {
        if (const ComponentKind* kind = _assets.Components().Find(key)) return *kind;
        place.Fail(fmt::format("\"{}\" is neither a key of an object nor in the component table", key));
    }

    AssetLibrary& _assets;
    std::vector<std::string> _openStyles;
};

} // namespace

Blueprint DraftTemplate(const JsonReader& json, std::string name, AssetLibrary& assets) {
    return Drafter(assets).Draft(json, std::move(name));
}

Blueprint DraftScene(const JsonReader& json, std::string name, AssetLibrary& assets) {
    Blueprint scene{.Name = std::move(name)};
    // The scene has no inherited children, so each entry becomes a new object. A null document
    // gives an empty scene.
    if (!json.IsNull()) Drafter(assets).ApplyChildren(json, scene);
    return scene;
}

} // namespace Platform::Engine
