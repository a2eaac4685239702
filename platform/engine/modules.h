#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <type_traits>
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
        T& made = *module;
        Append(&Key<T>, &made, std::nullopt, std::move(module));
        return made;
    }

    /// Lends a T that lives elsewhere. An owner is forgotten when it is destroyed; anything else must outlive the
    /// engine.
    template <class T>
    void Provide(T& module) {
        if (Find<T>()) ThrowDuplicate(typeid(T));
        std::optional<Handle<const Owner>> lender;
        if constexpr (std::derived_from<T, Owner>) lender = Handle<const Owner>(module);
        Append(&Key<T>, const_cast<std::remove_const_t<T>*>(&module), std::move(lender), nullptr);
    }

    template <class T>
    T* Find() const {
        return static_cast<T*>(FindEntry(&Key<T>));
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

    // The key tells the type, so that an entry needs no `std::any`: what every file that names a module would make.
    struct Entry {
        const char* Type;
        void* Pointer;
        std::optional<Handle<const Owner>> Lender;
        std::shared_ptr<void> Ownership;
    };

    void Append(const char* type, void* pointer, std::optional<Handle<const Owner>> lender,
                std::shared_ptr<void> ownership);
    /// The module of that key, or null when there is none or its owner is gone.
    void* FindEntry(const char* type) const;

    [[noreturn]] static void ThrowDuplicate(const std::type_info& type);
    [[noreturn]] static void ThrowMissing(const std::type_info& type);

    std::vector<Entry> _entries;
};

} // namespace Platform::Engine
