#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/json_reader.h"
#include "platform/engine/math/vector2.h"

namespace Platform::Engine {

class AssetLibrary;
struct ComponentKind;

/// An object as its asset describes it, with its template and styles worked in: all that is left is to build it.
struct Blueprint {
    struct Part {
        const ComponentKind* Kind;
        /// Read over one another in order. Each still knows its own file, so an error points at the right one.
        std::vector<JsonReader> Layers;
    };

    std::string Name;
    std::string Tag;
    bool IsActive = true;
    Vector2 Position;
    float Rotation = 0;
    Vector2 Scale = Vector2::One();
    std::vector<Part> Parts;
    std::vector<Blueprint> Children;
    /// The components that belong to a child, with the path to it.
    std::map<const ComponentKind*, std::string> Forwards;
};

/// From a template's file, which is one object. It is called `name` unless it says otherwise.
Blueprint DraftTemplate(const JsonReader& json, std::string name, AssetLibrary& assets);

/// From a scene's file, which is a list of objects: they become the children.
Blueprint DraftScene(const JsonReader& json, std::string name, AssetLibrary& assets);

} // namespace Platform::Engine
