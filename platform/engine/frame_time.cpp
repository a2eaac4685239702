/*
 * Advances the game's three clocks together, once a frame: at scale 0.5, a frame of 0.1 seconds
 * adds 0.1 to real time, 0.045 to unscaled and 0.0225 to scaled time.
 */
#include "platform/engine/frame_time.h"

#include <algorithm>
#include <stdexcept>

namespace Platform::Engine {

void FrameTime::SetScale(float scale) {
    // Written as a negation so that NaN is refused too.
    if (!(scale >= 0)) throw std::invalid_argument("The time scale must be 0 or more.");
    _scale = scale;
}

void FrameTime::Advance(float realSeconds) {
    if (!(realSeconds >= 0)) throw std::invalid_argument("A frame must last 0 seconds or more.");
    ++_frame;
    _real.Advance(realSeconds);
    _unscaled.Advance(std::min(realSeconds, LongestStep));
    _scaled.Advance(_unscaled.Delta * _scale);
}

void FrameTime::Track::Advance(float seconds) {
    Delta = seconds;
    Now += seconds;
}

} // namespace Platform::Engine
