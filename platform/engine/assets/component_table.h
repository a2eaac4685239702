#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/json.h"
#include "platform/engine/assets/references.h"
#include "platform/engine/scene/component.h"

namespace Platform::Engine {

/// How assets may write a component, beyond `components: {ClassName: {...}}`.
struct ComponentSpelling {
    /// With "image", an object may say `image: {...}`.
    std::string ShortKey;
    /// With "sprite", `image: ui/plate` stands for `image: {sprite: ui/plate}`.
    std::string MainField;
};

/// One row of the table.
struct ComponentKind {
    std::string Name;
    ComponentSpelling Spelling;
    std::unique_ptr<Component> (*Create)();
    void (*ReadOver)(const JsonReader& json, Component& component, std::string_view mainField);
    void (*FinishReading)(const JsonReader& json, Component& component);
};

/// The components that scenes and templates may name.
class ComponentTable {
public:
    /// Throws when the class's name or the short key is taken.
    template <std::derived_from<Component> T>
    void Add(ComponentSpelling spelling = {}) {
        AddKind({ShortTypeName(typeid(T)), std::move(spelling), &Create<T>, &ReadOver<T>, &Finish<T>});
    }

    /// By class name or short key; null when there is none.
    const ComponentKind* Find(std::string_view key) const;

private:
    template <class T>
    static std::unique_ptr<Component> Create() {
        return std::make_unique<T>();
    }

    template <class T>
    static void ReadOver(const JsonReader& json, Component& component, std::string_view mainField) {
        T& self = static_cast<T&>(component);
        if constexpr (requires { requires std::same_as<decltype(&T::ReadJson), void (T::*)(const JsonReader&)>; }) {
            self.ReadJson(json);
        } else if (json.IsObject() || mainField.empty()) {
            ReadFieldValues(json, RecordAccess::NearestRecord(self));
        } else {
            ReadField(json, RecordAccess::NearestRecord(self), mainField);
        }
    }

    template <class T>
    static void ReadField(const JsonReader& json, T& record, std::string_view key) {
        bool isListed = false;
        ForEachField(record, [&](FieldInfo field, auto& member) {
            if (!EqualsIgnoringAsciiCase(field.Key, key)) return;
            ReadInto(json, member);
            isListed = true;
        });
        if (!isListed) json.Fail(fmt::format("the component lacks its main field, {}", key));
    }

    template <class T>
    static void Finish(const JsonReader& json, Component& component) {
        FinishReading(json, static_cast<T&>(component));
    }

    void AddKind(ComponentKind kind);

    std::vector<ComponentKind> _kinds;
};

} // namespace Platform::Engine
