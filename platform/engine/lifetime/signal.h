#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/lifetime/owner.h"

namespace Platform::Engine {

/// Names one subscription of one signal.
enum class Connection : std::uint64_t {};

/// A list of handlers, each with an owner. An emission runs over the list as it stood when it began and skips dead
/// owners, so a handler may connect, disconnect, or destroy the signal itself. Exceptions reach the emitter.
template <class... Arguments>
class Signal {
public:
    using Handler = std::function<void(Arguments...)>;

    Signal() = default;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;

    Connection Connect(Lifetime lifetime, Handler handler) {
        const auto connection = static_cast<Connection>(++_connectionsMade);
        Slots slots = LivingSlotsBut([](const Slot&) { return false; });
        slots.push_back(std::make_shared<const Slot>(Slot{connection, std::move(lifetime), std::move(handler)}));
        Replace(std::move(slots));
        return connection;
    }

    /// `Clicked.Connect(*this, &HomeMediator::OnPlay)`
    template <Owning T, class Method>
    requires std::is_member_function_pointer_v<Method> Connection Connect(T& owner, Method method) {
        return Connect(OwnerOf(owner), [&owner, method](Arguments... arguments) { (owner.*method)(arguments...); });
    }

    void Disconnect(Connection connection) {
        Replace(LivingSlotsBut([connection](const Slot& slot) { return slot.Id == connection; }));
    }

    void Disconnect(const Owner& owner) {
        Replace(LivingSlotsBut([&owner](const Slot& slot) { return slot.Life.BelongsTo(owner); }));
    }

    void DisconnectAll() { Replace({}); }

    /// The handlers whose owners are alive.
    std::size_t Count() const { return _slots ? std::ranges::count_if(*_slots, IsLiving) : 0; }

    void Emit(Arguments... arguments) {
        if (!_slots) return;
        // The slots that die here are released with `before`, when this signal is no longer needed.
        const auto before = _slots;
        if (!std::ranges::all_of(*before, IsLiving)) Replace(LivingSlotsBut([](const Slot&) { return false; }));
        for (const auto& slot : *before) {
            if (IsLiving(slot)) slot->Call(arguments...);
        }
    }

private:
    struct Slot {
        Connection Id;
        Lifetime Life;
        Handler Call;
    };
    using Slots = std::vector<std::shared_ptr<const Slot>>;

    static bool IsLiving(const std::shared_ptr<const Slot>& slot) { return slot->Life.IsAlive(); }

    Slots LivingSlotsBut(auto isLeftOut) const {
        Slots kept;
        if (!_slots) return kept;
        for (const auto& slot : *_slots) {
            if (IsLiving(slot) && !isLeftOut(*slot)) kept.push_back(slot);
        }
        return kept;
    }

    // A list is never changed in place: that is what lets an emission keep its snapshot without copying.
    void Replace(Slots slots) { _slots = slots.empty() ? nullptr : std::make_shared<const Slots>(std::move(slots)); }

    std::shared_ptr<const Slots> _slots;
    std::uint64_t _connectionsMade = 0;
};

} // namespace Platform::Engine
