#pragma once

#include <chrono>
#include <cstdint>

namespace Platform::Engine {

/// A span of time; `250ms` and `2s` convert to it.
using Seconds = std::chrono::duration<float>;

enum class Timeline {
    /// Game time: follows the time scale.
    Scaled,
    /// Game time as if the time scale were 1.
    Unscaled,
    /// Also counts the whole of a hitch, and the time spent in the background.
    Real,
};

/// The time of the current frame, in seconds since the engine started.
class FrameTime {
public:
    /// Game time never jumps further than this, however long a frame took.
    static constexpr float LongestStep = 0.045f;

    /// The first frame is 1.
    std::int64_t Frame() const { return _frame; }
    float Delta(Timeline timeline = Timeline::Scaled) const { return Of(timeline).Delta; }
    double Now(Timeline timeline = Timeline::Scaled) const { return Of(timeline).Now; }

    float Scale() const { return _scale; }
    /// Takes effect with the next frame. Throws when negative.
    void SetScale(float scale);

private:
    friend class Engine;

    struct Track {
        double Now = 0;
        float Delta = 0;

        void Advance(float seconds);
    };

    void Advance(float realSeconds);
    const Track& Of(Timeline timeline) const {
        return timeline == Timeline::Scaled ? _scaled : timeline == Timeline::Unscaled ? _unscaled : _real;
    }

    Track _scaled;
    Track _unscaled;
    Track _real;
    std::int64_t _frame = 0;
    float _scale = 1;
};

} // namespace Platform::Engine
