#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/animation/animated_part.h"
#include "platform/engine/animation/clip.h"
#include "platform/engine/scene/component.h"

namespace Platform::Engine {

/// Plays one clip at a time on its object and those below it: what `Animator` and `Skeleton` have in common.
/// Time passes only while it is running. An unknown clip's name throws.
class ClipPlayer : public Component {
public:
    const std::vector<Clip>& Clips() const { return _clips.All(); }
    float Duration(std::string_view clip) const { return _clips.Named(clip).Duration(); }

    /// From its beginning, which shows at once. Forgets the queue.
    void Play(std::string_view clip);
    /// After the present clip, or its present lap, and those queued before; at once if nothing is playing.
    void Queue(std::string_view clip);
    /// Halts in the present pose, and forgets the queue.
    void Stop();
    /// Leaves the present clip, and goes back to the rest pose over some seconds.
    void Clear(float mixSeconds = 0);

    bool IsPlaying() const { return _clip && _isMoving; }
    bool IsPlaying(std::string_view clip) const { return IsPlaying() && _clip->Name() == clip; }

protected:
    /// Throws when there is none.
    const Clip& ClipNamed(std::string_view name) const { return _clips.Named(name); }
    /// Makes one if the object has none yet.
    AnimatedPart& PartFor(SceneObject& object);

    void OnLoaded() override;
    virtual void Advance(float seconds);

private:
    void Begin(const Clip* clip, float mixSeconds);
    void FinishClip();
    const Clip* TakeNext();
    void Show();

    RECORD(ClipPlayer, Component);
    FIELD(ClipList, _clips);

    std::vector<AnimatedPart> _parts;
    std::vector<const Clip*> _queue;
    /// Null at rest, and on the way there.
    const Clip* _clip = nullptr;
    float _time = 0;
    float _mixSeconds = 0;
    float _mixLeft = 0;
    bool _isMoving = false;
};

} // namespace Platform::Engine
