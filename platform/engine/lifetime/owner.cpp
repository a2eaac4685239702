/*
 * Ties pending work to its owner through a shared trace that outlives the owner.
 */
#include "platform/engine/lifetime/owner.h"

#include <stdexcept>

namespace Platform::Engine {

// Copies the current generation, so a later `EndOwnedWork` makes the two differ. `_trace` must
// stay declared before `_generation`, which is read through it.
Lifetime::Lifetime(const Owner& owner) : _trace(owner._trace), _held(owner.Hold()), _generation(_trace->Generation) {}

bool Lifetime::BelongsTo(const Owner& owner) const {
    return _trace == owner._trace;
}

Owner::Owner() = default;

Owner::Owner(Engine& engine) : _engine(&engine) {}

Owner::~Owner() {
    // Derived destructors have already run by now, so handles still count the owner as alive
    // during those.
    _trace->Exists = false;
}

Engine& Owner::GetEngine() const {
    if (!_engine) throw std::logic_error("This owner has no engine. A component gets one after its constructor.");
    return *_engine;
}

Lifetime Owner::UntilDestroyed() const {
    Lifetime lifetime(*this);
    lifetime._spansGenerations = true;
    return lifetime;
}

// The weak pointer is empty until `std::make_shared` has finished, hence the throw within a
// constructor.
std::shared_ptr<const Owner> SharedOwner::Hold() const {
    if (auto self = weak_from_this().lock()) return self;
    throw std::logic_error("A shared owner can begin work only after std::make_shared has made it.");
}

} // namespace Platform::Engine
