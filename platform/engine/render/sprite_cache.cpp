#include "platform/engine/render/sprite_cache.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "platform/engine/device/log.h"
#include "platform/engine/render/detail_level.h"
#include "platform/engine/render/sprite_source.h"

namespace Platform::Engine {
namespace {

// Sizes in pixels. A sprite's span is the side of a square of its area.
constexpr float SmallestSpan = 16;
constexpr float LargestMagnifiedSpan = 600;
constexpr float LargestOversampledSpan = 400;
constexpr float LargestSpanMadeInAFrame = 256;
constexpr float LongestSide = 2800;

/// How many frames what waits to be warmed waits before the atlas's room is looked at again.
constexpr int WarmingPause = 15;

/// Below this density single pixels show, and a sprite that lies between two of them needs extra detail to stay crisp.
constexpr float CoarseScreenDensity = 0.75f;
constexpr int FarthestStandIn = 16;
/// A cap on a sprite's density is kept in its key in these steps.
constexpr float CapSteps = 100;

float SpanOf(const Sprite& sprite) {
    return std::sqrt(sprite.Size().X * sprite.Size().Y);
}

Pixel GreyOf(Pixel pixel) {
    const auto light = static_cast<std::uint8_t>(0.299f * pixel.R + 0.587f * pixel.G + 0.114f * pixel.B);
    return {light, light, light, pixel.A};
}

/// The key under which a sprite's stand-in is kept: its colouring's at level 0.
AtlasKey SpriteOf(AtlasKey key) {
    return {.Kind = key.Kind, .Subject = key.Subject};
}

/// A picture made at its level's magnitude, unless the key caps it below that.
float DensityOf(AtlasKey key) {
    return key.Outline > 0 ? static_cast<float>(key.Outline) / CapSteps : MagnitudeOf(key.Level);
}

/// What the picture takes in the atlas, with its frame.
std::size_t FramedBytes(const Sprite& sprite, AtlasKey key) {
    return Atlas::FramedBytes(sprite.Source().PixelsAt(DensityOf(key)));
}

Bitmap Make(const IRasterizer& rasterizer, const Sprite& sprite, AtlasKey key) {
    Bitmap picture = sprite.Source().Rasterize(rasterizer, DensityOf(key), Framing::Framed);
    if (key.Kind == AtlasKey::Family::GreySprite) {
        std::ranges::transform(picture.Pixels(), picture.Pixels().begin(), GreyOf);
    }
    return picture;
}

} // namespace

SpriteCache::SpriteCache(Atlas& atlas, const IRasterizer& rasterizer, bool isLive, EngineLog& log)
    : _atlas(atlas), _rasterizer(rasterizer), _isLive(isLive), _log(log) {}

void SpriteCache::BeginFrame(float screenDensity) {
    _screenDensity = screenDensity;
    _settling.BeginFrame();
    _recent.fill({});
    CollectOrders();
    for (const std::uint32_t subject : _atlas.TakeGivenWay()) {
        if (const auto sprite = _madeAhead.find(subject); sprite != _madeAhead.end()) Warm(sprite->second);
    }
    if (!_toWarm.empty() && _atlas.Frame() >= _nextWarming) OrderWhatIsWarmed();
}

/// Pictures made ahead take only the room that the budget leaves beside what the atlas keeps: stacked on what is in
/// use, as when the versus lies over a match that is loading, they would bring the peak. The rest wait for the room
/// that pictures out of use give up, or for their first use, which orders them then.
void SpriteCache::OrderWhatIsWarmed() {
    // Most of what is warmed is there already, as each new piece warms its palette again: the room, which walks every
    // picture, is looked at only once a sprite needs it.
    std::optional<std::size_t> left;
    std::erase_if(_toWarm, [&](const Sprite& sprite) {
        const AtlasKey key = KeyFor(sprite, _screenDensity, Colouring::Own);
        if (!_atlas.Holds(key) && !_orders.contains(key)) {
            if (!left) {
                const std::size_t room = _atlas.RoomAhead();
                left = room > _aheadOrdered ? room - _aheadOrdered : 0;
            }
            const std::size_t bytes = FramedBytes(sprite, key);
            if (bytes > *left) return false;
            *left -= bytes;
            Order(sprite, key, BitmapWorker::Urgency::Ahead);
        }
        _waitingToWarm.erase(sprite.Source().Id);
        return true;
    });
    if (!_toWarm.empty()) _nextWarming = _atlas.Frame() + WarmingPause;
}

const AtlasRegion& SpriteCache::Get(const Sprite& sprite, float density, Colouring colouring) {
    const std::uint32_t subject = sprite.Source().Id;
    Recent& recent = _recent[(subject * 2 + (colouring == Colouring::Grey ? 1 : 0)) % _recent.size()];
    if (recent.Subject != subject || recent.Density != density || recent.Kind != colouring ||
        recent.Frame != _atlas.Frame()) {
        recent = {subject, density, colouring, _atlas.Frame(), &Find(sprite, density, colouring)};
    }
    return *recent.Region;
}

const AtlasRegion& SpriteCache::Find(const Sprite& sprite, float density, Colouring colouring) {
    const AtlasKey key = KeyFor(sprite, density, colouring);
    if (const AtlasRegion* region = _atlas.Find(key)) {
        if (!region->IsLeaving) return *region;
        if (!_isLive) return _atlas.AddFramed(key, Make(_rasterizer, sprite, key));
        Order(sprite, key, BitmapWorker::Urgency::OnScreen);
        return *region;
    }
    if (!_isLive) return _atlas.AddFramed(key, Make(_rasterizer, sprite, key));

    const AtlasRegion& standIn = StandInFor(sprite, key, colouring);
    if (!_atlas.Find(key) && _settling.HasSettled(key)) Order(sprite, key, BitmapWorker::Urgency::OnScreen);
    return standIn;
}

const AtlasRegion& SpriteCache::Blank() {
    const AtlasKey key{AtlasKey::Family::Blank};
    if (const AtlasRegion* region = _atlas.Find(key); region && !region->IsLeaving) return *region;
    return _atlas.Add(key, Bitmap({1, 1}, {255, 255, 255, 255}));
}

void SpriteCache::Warm(const Sprite& sprite) {
    if (_isLive && sprite && _waitingToWarm.insert(sprite.Source().Id).second) _toWarm.push_back(sprite);
}

/// Soft art is made at a share of the density that it is shown at, and stretched. Nothing is made denser than it may
/// ever need to be: for a large drawing that is the window's own density, which its level could pass by some 40%.
AtlasKey SpriteCache::KeyFor(const Sprite& sprite, float density, Colouring colouring) const {
    const float detail = sprite.Source().Detail();
    const float screenDensity = _screenDensity * detail;
    density *= detail;
    const float span = SpanOf(sprite);
    const bool isOversampled =
        detail == 1 && _screenDensity < CoarseScreenDensity && span * density < LargestOversampledSpan;
    const float highest = std::min(std::max(LargestMagnifiedSpan / span, screenDensity),
                                   LongestSide / std::max(sprite.Size().X, sprite.Size().Y));
    const int level = LevelFor(std::min(std::max(density, SmallestSpan / span), highest)) + (isOversampled ? 1 : 0);
    const float cap = std::round(highest * CapSteps);
    const bool isCapped = !isOversampled && MagnitudeOf(level) * CapSteps > cap && cap >= 1 &&
                          cap <= std::numeric_limits<std::uint8_t>::max();
    return {.Kind = colouring == Colouring::Grey ? AtlasKey::Family::GreySprite : AtlasKey::Family::Sprite,
            .Outline = static_cast<std::uint8_t>(isCapped ? cap : 0),
            .Level = static_cast<std::int16_t>(level),
            .Subject = sprite.Source().Id};
}

const AtlasRegion& SpriteCache::StandInFor(const Sprite& sprite, AtlasKey wanted, Colouring colouring) {
    // A picture capped for the window's former size stands in only at its own level.
    for (int distance = 0; distance <= FarthestStandIn; ++distance) {
        for (const int level : {wanted.Level + distance, wanted.Level - distance}) {
            for (const std::uint8_t cap : {wanted.Outline, std::uint8_t{0}}) {
                AtlasKey near = wanted;
                near.Level = static_cast<std::int16_t>(level);
                near.Outline = cap;
                if (near == wanted) continue;
                if (const AtlasRegion* region = _atlas.Find(near)) return *region;
            }
        }
    }
    // What first appears tiny is mostly about to grow to its own size.
    const AtlasKey first =
        KeyFor(sprite, std::min(_screenDensity, LargestSpanMadeInAFrame / SpanOf(sprite)), colouring);
    Bitmap picture = Make(_rasterizer, sprite, first);
    const bool standsIn = first != wanted;
    const AtlasRegion& region = standsIn ? _atlas.AddAlone(first, picture) : _atlas.AddFramed(first, picture);
    if (standsIn) {
        // The atlas may have let go of one out of use, and it is made again under its key: kept once more each time,
        // a sprite whose size never comes would keep more for good.
        const auto [from, to] = _standIns.equal_range(SpriteOf(wanted));
        if (std::none_of(from, to, [&](const auto& kept) { return kept.second == first; })) {
            _standIns.emplace(SpriteOf(wanted), first);
        }
    }
    _worker.Dispose(std::move(picture));
    return region;
}

void SpriteCache::Order(const Sprite& sprite, AtlasKey key, BitmapWorker::Urgency urgency) {
    if (_orders.contains(key) || _failed.contains(key)) return;
    auto picture = _worker.Make(
        [&rasterizer = _rasterizer, sprite, key] {
            try {
                return Make(rasterizer, sprite, key);
            } catch (const std::exception& error) {
                throw std::runtime_error(
                    fmt::format("The sprite {} could not be made larger: {}", sprite.Name(), error.what()));
            }
        },
        urgency);
    const bool isAhead = urgency == BitmapWorker::Urgency::Ahead;
    if (isAhead) _madeAhead.try_emplace(sprite.Source().Id, sprite);
    const std::size_t bytes = isAhead ? FramedBytes(sprite, key) : 0;
    _aheadOrdered += bytes;
    _orders.emplace(key, Pending{std::move(picture), urgency, bytes});
}

void SpriteCache::CollectOrders() {
    for (auto order = _orders.begin(); order != _orders.end();) {
        if (order->second.Picture.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++order;
            continue;
        }
        auto finished = _orders.extract(order++);
        _aheadOrdered -= finished.mapped().Bytes;
        try {
            Bitmap framed = finished.mapped().Picture.get();
            const bool isAhead = finished.mapped().Urgency == BitmapWorker::Urgency::Ahead;
            // The stand-in goes first: it may be of this very size, made in a frame while what was warmed was on its
            // way, and the picture that came then takes its place on a shared page.
            const auto [first, last] = _standIns.equal_range(SpriteOf(finished.key()));
            for (auto standIn = first; standIn != last; ++standIn) _atlas.Drop(standIn->second);
            _standIns.erase(first, last);
            if (!_atlas.Holds(finished.key())) _atlas.AddFramed(finished.key(), framed, {}, isAhead);
            _worker.Dispose(std::move(framed));
        } catch (...) {
            _failed.insert(finished.key());
            _log.CurrentException("a sprite");
        }
    }
}

} // namespace Platform::Engine
