/*
 * Works on bare keys and void pointers, to which the templates in the header add the types.
 */
#include "platform/engine/modules.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/type_name.h"

namespace Platform::Engine {

void Modules::DestroyModules() {
    while (!_entries.empty()) {
        // Popped before it dies at the end of this pass, so a module's destructor can still look
        // up the older ones but no longer itself.
        const Entry newest = std::move(_entries.back());
        _entries.pop_back();
    }
}

void Modules::Append(const char* type, void* pointer, std::optional<Handle<const Owner>> lender,
                     std::shared_ptr<void> ownership) {
    _entries.push_back({type, pointer, std::move(lender), std::move(ownership)});
}

void* Modules::FindEntry(const char* type) const {
    for (const Entry& entry : _entries) {
        // An entry whose lender is gone is passed over, so another of its type can be provided.
        if (entry.Type == type && (!entry.Lender || *entry.Lender)) return entry.Pointer;
    }
    return nullptr;
}

void Modules::ThrowDuplicate(const std::type_info& type) {
    throw std::logic_error(fmt::format("The engine already has a {}.", ShortTypeName(type)));
}

void Modules::ThrowMissing(const std::type_info& type) {
    throw std::logic_error(fmt::format("The engine has no {}.", ShortTypeName(type)));
}

} // namespace Platform::Engine
