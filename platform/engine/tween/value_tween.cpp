/*
 * Joins an IChange to the playback machinery: the start is read when the playback begins, and each
 * progress is then passed on to be shown.
 */
#include "platform/engine/tween/value_tween.h"

#include <algorithm>

#include "platform/engine/tween/playback.h"
#include "platform/engine/tween/tweener.h"

namespace Platform::Engine {
namespace {

class ChangePlayback final : public Playback {
public:
    // A negative duration becomes 0, so LapLength never reports less than that.
    ChangePlayback(const Owner& owner, float seconds, std::unique_ptr<IChange> change)
        : Playback(owner, Ease::OutQuad), _seconds(std::max(0.0f, seconds)), _change(std::move(change)) {}

private:
    double LapLength() const override { return _seconds; }
    void Begin() override { _change->ReadStart(); }
    void Show(float progress) override { _change->Show(progress); }
    // Progress 0 shows the value that ReadStart stored, which puts the start back.
    void Undo() override { _change->Show(0); }

    float _seconds;
    std::unique_ptr<IChange> _change;
};

} // namespace

Tween StartTween(const Owner& owner, float seconds, std::unique_ptr<IChange> change) {
    return Tweener::Start(owner, std::make_shared<ChangePlayback>(owner, seconds, std::move(change)));
}

} // namespace Platform::Engine
