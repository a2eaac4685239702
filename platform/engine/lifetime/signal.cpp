/*
 * Keeps a signal's subscriptions in an immutable list that each change replaces. An emission holds
 * on to the list it began with, so handlers may change or destroy the signal meanwhile. Slots of
 * dead owners are dropped whenever the list is rebuilt.
 */
#include "platform/engine/lifetime/signal.h"

#include <algorithm>

namespace Platform::Engine {

SignalSlots::SignalSlots() = default;
SignalSlots::SignalSlots(SignalSlots&&) noexcept = default;
SignalSlots& SignalSlots::operator=(SignalSlots&&) noexcept = default;
SignalSlots::~SignalSlots() = default;

// Builds the next list in the old order, with the added slot last.
template <class Predicate>
void SignalSlots::KeepLivingBut(Predicate isLeftOut, std::shared_ptr<const Slot> added) {
    Slots kept;
    if (_slots) {
        for (const auto& slot : *_slots) {
            if (IsLiving(slot) && !isLeftOut(*slot)) kept.push_back(slot);
        }
    }
    if (added) kept.push_back(std::move(added));
    // An empty list becomes null, which is what `IsEmpty` tests.
    _slots = kept.empty() ? nullptr : std::make_shared<const Slots>(std::move(kept));
}

Connection SignalSlots::Add(std::shared_ptr<Slot> slot) {
    // Numbers start at 1, so a default `Connection` matches no slot.
    slot->Id = static_cast<Connection>(++_connectionsMade);
    const Connection connection = slot->Id;
    KeepLivingBut([](const Slot&) { return false; }, std::move(slot));
    return connection;
}

void SignalSlots::Disconnect(Connection connection) {
    KeepLivingBut([connection](const Slot& slot) { return slot.Id == connection; });
}

void SignalSlots::Disconnect(const Owner& owner) {
    KeepLivingBut([&owner](const Slot& slot) { return slot.Life.BelongsTo(owner); });
}

void SignalSlots::DisconnectAll() {
    _slots = nullptr;
}

std::size_t SignalSlots::Count() const {
    return _slots ? std::ranges::count_if(*_slots, IsLiving) : 0;
}

void SignalSlots::EmitEach(const void* context, void (*call)(const void* context, const Slot& slot)) {
    if (!_slots) return;
    // The slots that die here are released with `before`, when this signal is no longer needed.
    const auto before = _slots;
    // Pruning has to come before the first call, since a handler may destroy this signal.
    if (!std::ranges::all_of(*before, IsLiving)) KeepLivingBut([](const Slot&) { return false; });
    for (const auto& slot : *before) {
        // Checked again for each slot, because an earlier handler may have ended its owner. A slot
        // merely disconnected during the emission is still called this once.
        if (IsLiving(slot)) call(context, *slot);
    }
}

} // namespace Platform::Engine
