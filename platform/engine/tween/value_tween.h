#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/engine/tween/interpolate.h"
#include "platform/engine/tween/tween.h"

namespace Platform::Engine {

/// What a tween does with its progress.
class IChange {
public:
    virtual ~IChange() = default;

    virtual void ReadStart() = 0;
    virtual void Show(float progress) = 0;
};

/// A duration of 0 or less ends at the first tick.
Tween StartTween(const Owner& owner, float seconds, std::unique_ptr<IChange> change);

/// Any change at all: calls `read()` when the tween begins, and `show(whatWasRead, progress)` at each tick.
template <std::invocable Read, std::invocable<std::invoke_result_t<Read>, float> Draw>
Tween TweenProgress(const Owner& owner, float seconds, Read read, Draw show) {
    class Change final : public IChange {
    public:
        Change(Read read, Draw show) : _read(std::move(read)), _show(std::move(show)) {}

        void ReadStart() override { _start = _read(); }
        void Show(float progress) override { _show(_start, progress); }

    private:
        Read _read;
        Draw _show;
        std::decay_t<std::invoke_result_t<Read>> _start{};
    };
    return StartTween(owner, seconds, std::make_unique<Change>(std::move(read), std::move(show)));
}

/// A float, int, vector or colour, from what `read()` gives when the tween begins:
///
///     TweenValue(*this, [this] { return _score; }, total, 0.5f, [this](int score) { ShowScore(score); });
template <std::invocable Read, Interpolable T = std::decay_t<std::invoke_result_t<Read>>, std::invocable<T> Write>
Tween TweenValue(const Owner& owner, Read read, std::type_identity_t<T> to, float seconds, Write write) {
    return TweenProgress(
        owner, seconds, std::move(read),
        [to, write = std::move(write)](const T& from, float progress) { write(Interpolate(from, to, progress)); });
}

/// The same from a value that is already known.
template <Interpolable T, std::invocable<T> Write>
Tween TweenValue(const Owner& owner, T from, T to, float seconds, Write write) {
    const auto read = [from] { return from; };
    return TweenValue(owner, read, to, seconds, std::move(write));
}

} // namespace Platform::Engine
