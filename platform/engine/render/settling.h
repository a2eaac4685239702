#pragma once

#include <cstdint>
#include <map>

#include "platform/engine/render/atlas.h"

namespace Platform::Engine {

/// Tells which of the sizes that are wanted and missing are worth making: those wanted in `Frames` drawn frames in a
/// row. A tween, such as a crown that slams in from five times its size or a banner that swells, passes through a level
/// in a frame or two. Made, each of those pictures would only take room, the largest the most, in the frames where a
/// screen opens and the memory peaks. Meanwhile the nearest size stands in, stretched, which the motion hides.
class Settling {
public:
    static constexpr int Frames = 3;

    void BeginFrame();
    /// Counts this frame's want of the size. Once it has settled, it is forgotten: what makes it orders it once.
    bool HasSettled(AtlasKey wanted);

private:
    struct Wanted {
        std::int64_t Since = 0;
        std::int64_t Last = 0;
    };

    std::int64_t _frame = 0;
    /// Only sizes wanted in this frame or the last.
    std::map<AtlasKey, Wanted> _unsettled;
};

} // namespace Platform::Engine
