#pragma once

#include <functional>
#include <string>

#include "platform/engine/lifetime/signal.h"

namespace Platform::Engine {

/// Where texts with a key get their words: `engine.Use<Translator>()`. The engine itself knows no languages.
class Translator final : public Owner {
public:
    using Lookup = std::function<std::string(const std::string& key)>;

    using Owner::Owner;

    /// Fills every keyed text anew, hidden ones too; call it again when the language changes.
    void SetLookup(Lifetime lifetime, Lookup lookup) {
        _lookupLifetime = std::move(lifetime);
        _lookup = std::move(lookup);
        Changed.Emit();
    }

    /// The key itself while there is no lookup.
    std::string Translate(const std::string& key) const { return _lookupLifetime.IsAlive() ? _lookup(key) : key; }

    Signal<> Changed;

private:
    Lifetime _lookupLifetime;
    Lookup _lookup;
};

} // namespace Platform::Engine
