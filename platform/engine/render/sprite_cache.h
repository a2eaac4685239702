#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <future>
#include <map>
#include <set>
#include <vector>

#include "platform/engine/backend/rasterizer.h"
#include "platform/engine/render/atlas.h"
#include "platform/engine/render/bitmap_worker.h"
#include "platform/engine/render/settling.h"
#include "platform/engine/render/sprite.h"

namespace Platform::Engine {

class EngineLog;

enum class Colouring { Own, Grey };

/// Keeps each sprite in the atlas at the sizes it is shown in. On a live display a missing size is made in the
/// background once it has settled (see `Settling`), while the nearest one stands in; otherwise it is made at once, so
/// that a frame is always the same.
class SpriteCache {
public:
    /// A size that cannot be made in the background is logged, and the stand-in stays.
    SpriteCache(Atlas& atlas, const IRasterizer& rasterizer, bool isLive, EngineLog& log);

    /// `screenDensity` is the number of display pixels to a logical one.
    void BeginFrame(float screenDensity);
    /// The sprite as it should be for `density` display pixels to each of its own.
    const AtlasRegion& Get(const Sprite& sprite, float density, Colouring colouring = Colouring::Own);
    /// Plain white.
    const AtlasRegion& Blank();
    /// Has a live display's next frame order the sprite at its own size.
    void Warm(const Sprite& sprite);
    /// The stand-ins kept, for tests that look for leaks.
    std::size_t StandInCount() const { return _standIns.size(); }

private:
    /// A region handed out in this frame. Most sprites are drawn many times at one density: particles, tiles, pieces.
    struct Recent {
        std::uint32_t Subject = 0;
        float Density = 0;
        Colouring Kind = Colouring::Own;
        std::int64_t Frame = -1;
        const AtlasRegion* Region = nullptr;
    };

    const AtlasRegion& Find(const Sprite& sprite, float density, Colouring colouring);
    AtlasKey KeyFor(const Sprite& sprite, float density, Colouring colouring) const;
    const AtlasRegion& StandInFor(const Sprite& sprite, AtlasKey wanted, Colouring colouring);
    void Order(const Sprite& sprite, AtlasKey key, BitmapWorker::Urgency urgency);
    void CollectOrders();
    void OrderWhatIsWarmed();

    Atlas& _atlas;
    const IRasterizer& _rasterizer;
    bool _isLive;
    EngineLog& _log;
    float _screenDensity = 1;
    /// Each sprite once: beyond the atlas's room they wait, and a palette set on every new piece warms its sprite
    /// again.
    std::vector<Sprite> _toWarm;
    std::set<std::uint32_t> _waitingToWarm;
    /// Every sprite ordered ahead, to be warmed again if its picture gives way before its first use.
    std::map<std::uint32_t, Sprite> _madeAhead;
    /// The frame from which what waits to be warmed is looked at again.
    std::int64_t _nextWarming = 0;
    struct Pending {
        /// Framed for the atlas.
        std::future<Bitmap> Picture;
        BitmapWorker::Urgency Urgency;
        /// What a picture made ahead will take in the atlas.
        std::size_t Bytes = 0;
    };
    /// The bytes of the pictures ordered ahead and not yet in the atlas.
    std::size_t _aheadOrdered = 0;

    std::map<AtlasKey, Pending> _orders;
    Settling _settling;
    /// By sprite and colouring, at level 0: the stand-ins made for it, which go once any picture ordered of it is
    /// there. The size that one stood in for may never be ordered, if a tween only passed through it. They go at the
    /// start of a frame, when none is drawn from: each has a texture of its own, which goes with it.
    std::multimap<AtlasKey, AtlasKey> _standIns;
    /// Never ordered again.
    std::set<AtlasKey> _failed;
    std::array<Recent, 64> _recent;
    BitmapWorker _worker;
};

} // namespace Platform::Engine
