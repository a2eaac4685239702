#pragma once

#include <any>
#include <concepts>
#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

#include "platform/engine/lifetime/handle.h"

namespace Platform::Engine {

/// The one-of-a-kind objects of an engine, found by type: what would otherwise be globals.
class Modules {
public:
    Modules() = default;
    Modules(const Modules&) = delete;

    /// Constructs and owns the T. Throws when there already is one.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        if (Find<T>()) ThrowDuplicate(typeid(T));
        auto module = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        _entries.push_back({&Key<T>, module.get(), std::nullopt, module});
        return *module;
    }

    /// Lends a T that lives elsewhere. An owner is forgotten when it is destroyed; anything else must outlive the
    /// engine.
    template <class T>
    void Provide(T& module) {
        if (Find<T>()) ThrowDuplicate(typeid(T));
        _entries.push_back({&Key<T>, &module});
        if constexpr (std::derived_from<T, Owner>) _entries.back().Lender = Handle<const Owner>(module);
    }

    template <class T>
    T* Find() const {
        for (const Entry& entry : _entries) {
            if (entry.Type == &Key<T> && (!entry.Lender || *entry.Lender)) return std::any_cast<T*>(entry.Pointer);
        }
        return nullptr;
    }

    /// As `Find`, but throws.
    template <class T>
    T& Get() const {
        if (T* module = Find<T>()) return *module;
        ThrowMissing(typeid(T));
    }

protected:
    ~Modules() = default;

    /// Newest first, so that each can use the older ones to the last.
    void DestroyModules();

private:
    /// Its address stands for the type, and is quicker to compare than a `type_info`.
    template <class T>
    static constexpr char Key = 0;

    struct Entry {
        const char* Type;
        std::any Pointer;
        std::optional<Handle<const Owner>> Lender;
        std::any Ownership;
    };

    [[noreturn]] static void ThrowDuplicate(const std::type_info& type);
    [[noreturn]] static void ThrowMissing(const std::type_info& type);

    std::vector<Entry> _entries;
};

} // namespace Platform::Engine
