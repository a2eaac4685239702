/*
 * Keeps the rows of the component table and looks them up by class name or short key.
 */
#include "platform/engine/assets/component_table.h"

#include <algorithm>
#include <stdexcept>

namespace Platform::Engine {

const ComponentKind* ComponentTable::Find(std::string_view key) const {
    const auto kind = std::ranges::find_if(_kinds, [key](const ComponentKind& candidate) {
        return candidate.Name == key || candidate.Spelling.ShortKey == key;
    });
    // A kind without a short key stores an empty one, which an empty key would match. Returning
    // null here also lets AddKind accept several such kinds.
    return key.empty() || kind == _kinds.end() ? nullptr : &*kind;
}

void ComponentTable::AddKind(ComponentKind kind) {
    for (const std::string& key : {kind.Name, kind.Spelling.ShortKey}) {
        if (Find(key)) throw std::logic_error(fmt::format("The component table already has \"{}\".", key));
    }
    _kinds.push_back(std::move(kind));
}

} // namespace Platform::Engine
