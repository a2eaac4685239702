#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/lifetime/owner.h"

namespace Platform::Engine {

/// Names one subscription of one signal.
enum class Connection : std::uint64_t {};

/// What every signal does whatever its arguments: the list of subscriptions, their owners, the snapshot that an
/// emission runs over. `Signal` adds only the typed handler and the call, so that little is made for each kind.
class SignalSlots {
public:
    SignalSlots();
    SignalSlots(SignalSlots&&) noexcept;
    SignalSlots& operator=(SignalSlots&&) noexcept;
    ~SignalSlots();

    void Disconnect(Connection connection);
    void Disconnect(const Owner& owner);
    void DisconnectAll();

    /// The handlers whose owners are alive.
    std::size_t Count() const;

protected:
    struct Slot {
        explicit Slot(Lifetime life) : Life(std::move(life)) {}

        Connection Id{};
        Lifetime Life;
    };

    /// Numbers the slot and appends it.
    Connection Add(std::shared_ptr<Slot> slot);

    bool IsEmpty() const { return !_slots; }

    /// Calls `call(context, slot)` for each living slot of the list as it stands. The list is not touched after the
    /// first call, so a handler may destroy the signal.
    void EmitEach(const void* context, void (*call)(const void* context, const Slot& slot));

private:
    using Slots = std::vector<std::shared_ptr<const Slot>>;

    static bool IsLiving(const std::shared_ptr<const Slot>& slot) { return slot->Life.IsAlive(); }

    template <class Predicate>
    void KeepLivingBut(Predicate isLeftOut, std::shared_ptr<const Slot> added = nullptr);

    // A list is never changed in place: that is what lets an emission keep its snapshot without copying.
    std::shared_ptr<const Slots> _slots;
    std::uint64_t _connectionsMade = 0;
};

/// A list of handlers, each with an owner. An emission runs over the list as it stood when it began and skips dead
/// owners, so a handler may connect, disconnect, or destroy the signal itself. Exceptions reach the emitter.
template <class... Arguments>
class Signal : public SignalSlots {
public:
    using Handler = std::function<void(Arguments...)>;

    Signal() = default;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;

    Connection Connect(Lifetime lifetime, Handler handler) {
        return Add(std::make_shared<TypedSlot>(std::move(lifetime), std::move(handler)));
    }

    /// `Clicked.Connect(*this, &HomeMediator::OnPlay)`
    template <Owning T, class Method>
    requires std::is_member_function_pointer_v<Method> Connection Connect(T& owner, Method method) {
        return Connect(OwnerOf(owner), [&owner, method](Arguments... arguments) { (owner.*method)(arguments...); });
    }

    void Emit(Arguments... arguments) {
        if (IsEmpty()) return;
        const auto call = [&arguments...](const Slot& slot) { static_cast<const TypedSlot&>(slot).Call(arguments...); };
        using Call = decltype(call);
        EmitEach(&call, [](const void* context, const Slot& slot) { (*static_cast<const Call*>(context))(slot); });
    }

private:
    struct TypedSlot : Slot {
        TypedSlot(Lifetime life, Handler call) : Slot(std::move(life)), Call(std::move(call)) {}

        Handler Call;
    };
};

} // namespace Platform::Engine
