#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/engine/backend/display.h"
#include "platform/engine/math/rect.h"

namespace Platform::Engine {

/// Names one picture in the atlas.
struct AtlasKey {
    enum class Family : std::uint8_t { Blank, Sprite, GreySprite, HeavyGlyph, BoldGlyph };

    Family Kind = Family::Blank;
    /// A glyph's outline, in pixels. For a sprite, a density below its level's that it is made at, in hundredths,
    /// or 0.
    std::uint8_t Outline = 0;
    /// See detail_level.h.
    std::int16_t Level = 0;
    /// A sprite's id or a glyph's character.
    std::uint32_t Subject = 0;

    auto operator<=>(const AtlasKey&) const = default;
};

struct AtlasRegion {
    const ITexture* Texture = nullptr;
    /// In texture coordinates. It begins at the picture's bottom left, so its height is negative.
    Rect Part;
    PixelSize Size;
    /// A glyph's pen.
    PixelPoint Origin;
};

/// Packs sprites and glyphs into a few large textures, and lets go of those that have fallen out of use.
class Atlas {
public:
    /// Small pages waste little room, and let go of what falls out of use sooner.
    static constexpr int PageSide = 1024;
    /// Above this many bytes, pictures out of use are dropped. A match shows about 30 MB of them.
    static constexpr std::size_t Budget = 64 << 20;
    /// A picture is out of use when so many drawn frames did without it.
    static constexpr int IdleFrames = 60;

    explicit Atlas(IDisplay& display) : _display(display) {}

    /// Ends the regions handed out so far.
    void BeginFrame();
    const AtlasRegion* Find(AtlasKey key);
    const AtlasRegion& Add(AtlasKey key, const Bitmap& picture, PixelPoint origin = {}) {
        return AddFramed(key, Framed(picture), origin);
    }
    /// Takes a picture with the frame that `Framed` gives it. Any thread may make that, and spare the frame the copy.
    /// A picture made `ahead` of its first use is not out of use until it has been used: a warmed effect may wait long
    /// for its turn, and making it again would cost that frame what warming saved.
    const AtlasRegion& AddFramed(AtlasKey key, const Bitmap& framed, PixelPoint origin = {}, bool ahead = false);

    std::size_t PictureCount() const { return _entries.size(); }
    /// Counts `BeginFrame`s. A region found in one frame stays good throughout it.
    std::int64_t Frame() const { return _frame; }
    std::size_t Bytes() const;

private:
    struct Shelf {
        int Top = 0;
        int Height = 0;
        int Filled = 0;
    };

    struct Page {
        std::unique_ptr<ITexture> Texture;
        PixelSize Size;
        std::vector<Shelf> Shelves;
        std::int64_t BusyPixels = 0;
        std::int64_t IdlePixels = 0;

        std::optional<PixelPoint> Reserve(PixelSize size);
        bool IsWorthDropping() const;
    };

    struct Entry {
        AtlasRegion Region;
        Page* Home = nullptr;
        std::int64_t LastUsed = 0;
        bool IsAwaited = false;
    };

    std::pair<Page*, PixelPoint> Reserve(PixelSize size);
    void DropIdlestPage();

    IDisplay& _display;
    std::list<Page> _pages;
    std::unordered_map<std::uint64_t, Entry> _entries;
    std::int64_t _frame = 0;
};

} // namespace Platform::Engine
