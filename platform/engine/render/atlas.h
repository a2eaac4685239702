#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/backend/display.h"
#include "platform/engine/math/rect.h"

namespace Platform::Engine {

/// Names one picture in the atlas.
struct AtlasKey {
    enum class Family : std::uint8_t { Blank, Sprite, GreySprite, HeavyGlyph, BoldGlyph, ShapedGlyph };

    Family Kind = Family::Blank;
    /// A glyph's outline, in pixels. For a sprite, a density below its level's that it is made at, in hundredths,
    /// or 0.
    std::uint8_t Outline = 0;
    /// See detail_level.h.
    std::int16_t Level = 0;
    /// A sprite's id, a glyph's character, or a shaped glyph's font and number, the font in the upper half.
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
    /// On a page that is let go of once what is still used on it has been made again elsewhere, or a sprite's colours
    /// whose grey copy had no room beside them: whoever uses it makes it again, and meanwhile it serves.
    bool IsLeaving = false;
};

/// What the atlas's bytes hold, each picture with its frame. Together they are `Atlas::Bytes()`.
struct AtlasUse {
    /// Drawn within the last `Atlas::IdleFrames` frames.
    std::size_t InUse = 0;
    /// Made ahead of a first use that has not come yet, for up to `Atlas::LongestAwait` frames.
    std::size_t Ahead = 0;
    /// Out of use, and kept while the budgets allow.
    std::size_t Idle = 0;
    /// On pages let go of, serving until made again elsewhere.
    std::size_t Leaving = 0;
    /// Room on the pages that no picture takes.
    std::size_t Unfilled = 0;
};

/// Packs sprites and glyphs into a few large textures, and lets go of those that have fallen out of use.
class Atlas {
public:
    /// Small pages waste little room, and let go of what falls out of use sooner.
    static constexpr int PageSide = 1024;
    static constexpr std::size_t PageBytes = std::size_t{PageSide} * PageSide * sizeof(Pixel);
    /// Above this many bytes, pictures out of use are dropped. A match uses about 20 MB of them at a time. This and
    /// the next hold for a display of the screen's own size: see `BudgetFor`.
    static constexpr std::size_t Budget = 32 << 20;
    /// Above this many bytes of shared pages, their pictures out of use are dropped whatever the whole holds. They are
    /// small, so one is made again sharp within a frame, and most of what such a page holds soon falls out of use: the
    /// sizes a tween passed through, a counter's figures, the last screen's buttons.
    static constexpr std::size_t SharedBudget = 28 << 20;
    /// Two shared pages, the least that either budget comes to on however small a display.
    static constexpr std::size_t SmallestBudget = 2 * PageBytes;
    /// A picture is out of use when so many drawn frames did without it.
    static constexpr int IdleFrames = 60;
    /// A picture is on the screen when one of so many drawn frames drew it. Past the budget, the pictures of a screen
    /// that has just gone make room before any that will be drawn again soon.
    static constexpr int ShownFrames = 3;
    /// A page let go of goes after so many drawn frames at the latest, even with pictures that could not be made again.
    static constexpr int LongestLeave = 600;
    /// A picture made ahead is out of use once so many drawn frames, some four minutes, the longest match, have passed
    /// without it: a match warms every effect that it may show, and what one never showed would be kept for good.
    static constexpr int LongestAwait = 4 * 60 * 60;

    explicit Atlas(IDisplay& display) : _display(display) {}

    /// Ends the regions handed out so far.
    void BeginFrame();
    const AtlasRegion* Find(AtlasKey key);
    /// Whether the picture is there and not leaving. Uses nothing.
    bool Holds(AtlasKey key) const;
    const AtlasRegion& Add(AtlasKey key, const Bitmap& picture, PixelPoint origin = {}) {
        return AddFramed(key, Framed(picture), origin);
    }
    /// Takes a picture with the frame that `Framed` gives it. Any thread may make that, and spare the frame the copy.
    /// A picture made `ahead` of its first use is not out of use until it has been used, or `LongestAwait` has passed:
    /// a warmed effect may wait long for its turn, and making it again would cost that frame what warming saved.
    const AtlasRegion& AddFramed(AtlasKey key, const Bitmap& framed, PixelPoint origin = {}, bool ahead = false);
    /// On a texture of its own, which `Drop` gives back at once: a stand-in serves only until the right picture is
    /// there, and on a shared page it would hold room that no one can use until the whole page goes.
    const AtlasRegion& AddAlone(AtlasKey key, const Bitmap& framed);
    /// Lets go of the picture, if it is there, at the end of a frame that found it. Its texture goes along once
    /// nothing is left on it.
    void Drop(AtlasKey key);

    std::size_t PictureCount() const { return _entries.size(); }
    std::size_t PageCount() const { return _pages.size(); }
    /// Counts `BeginFrame`s. A region found in one frame stays good throughout it.
    std::int64_t Frame() const { return _frame; }
    std::size_t Bytes() const;
    /// What a picture of `picture`'s size takes on a page, with its frame.
    static std::size_t FramedBytes(PixelSize picture);
    /// What pictures made ahead may still take within the budget: what it leaves beside the pages kept, less a page,
    /// which a picture that no page has room for opens. The pages that a new texture would take the place of count as
    /// free, and so do those that would be let go of, less what is in use on them. Walks every picture: not for each
    /// frame.
    std::size_t RoomAhead();
    /// The sprites whose pictures made ahead gave way to pictures in use since the last call.
    std::vector<std::uint32_t> TakeGivenWay() { return std::exchange(_givenWay, {}); }
    /// Walks every picture: for a benchmark, not for each frame.
    AtlasUse Use() const;
    /// Pictures are made at the display's density, so on a smaller display each takes that density's square of the
    /// room it takes on one of the screen's own size, and a budget shrinks alike: the atlas keeps as many pictures.
    /// It never grows past the figure that holds for the screen's own size.
    std::size_t BudgetFor(std::size_t budget) const;

private:
    struct Room {
        int X = 0;
        int Y = 0;
        int Width = 0;
        int Height = 0;
    };

    struct Fit {
        std::size_t Room = 0;
        /// What is left beside the picture, across and down: the shorter side, then the longer.
        std::pair<int, int> Leftover;
    };

    struct Page {
        std::unique_ptr<ITexture> Texture;
        PixelSize Size;
        /// Free rectangles that do not overlap: each picture takes a corner of one and cuts what is left in two.
        std::vector<Room> Free;
        std::int64_t BusyPixels = 0;
        std::int64_t IdlePixels = 0;
        int Pictures = 0;
        int PicturesInUse = 0;
        /// Drawn within the last `ShownFrames`: on the screen now.
        int PicturesShown = 0;
        int PicturesAhead = 0;
        bool IsLeaving = false;
        std::int64_t LeavingSince = 0;
        /// The last frame that found a picture on it: until it ends, the page's texture is drawn from.
        std::int64_t LastFound = -1;

        /// The free rectangle that the picture fits most tightly, if any: by the shorter side left over, then the
        /// longer.
        std::optional<Fit> BestFit(PixelSize size) const;
        PixelPoint Take(std::size_t room, PixelSize size);
        bool IsShared() const { return Size == PixelSize{PageSide, PageSide}; }
        bool IsWorthDropping() const;
        /// Past the budget, a new texture of any picture takes its place: nothing on it is on the screen or waits for
        /// a first use. By `TallyPages`.
        bool GivesWayToAny() const { return PicturesShown == 0 && PicturesAhead == 0; }
        /// A new texture of a picture in use takes its place even over pictures made ahead.
        bool GivesWayToOneInUse() const { return PicturesShown == 0; }
    };

    struct Entry {
        AtlasRegion Region;
        Page* Home = nullptr;
        std::int64_t LastUsed = 0;
        bool IsAwaited = false;
    };

    std::pair<Page*, PixelPoint> Reserve(AtlasKey key, PixelSize size, bool isAlone, bool isAhead);
    /// A sprite's grey copy and its colours are drawn one over the other: see `Reserve`. The other colouring's picture,
    /// if it is there, not leaving, and on a shared page.
    Entry* TwinOf(AtlasKey key);
    std::pair<Page*, PixelPoint> ReserveShared(PixelSize size, bool isAhead);
    Page& OpenPage(PixelSize size);
    const AtlasRegion& Place(AtlasKey key, const Bitmap& framed, PixelPoint origin, bool ahead, bool isAlone);
    bool IsIdle(const Entry& entry) const;
    bool IsInUse(const Entry& entry) const;
    std::size_t SharedBytes() const;
    /// Counts on each page what is idle and what is not, and the pictures in use, on the screen and made ahead.
    void TallyPages();
    /// Over the budget, a new texture of `size` takes the place of pages that hold nothing but pictures out of use,
    /// then of those of a screen that has just gone, then of those of pictures made ahead, whose sprites
    /// `TakeGivenWay` hands on. One made ahead takes the place of no other such: each would only wait for the other.
    void MakeRoomFor(PixelSize size, bool isAhead);
    void LetGoOfIdlestPage(bool onlyShared);
    void SweepLeavingPages();

    IDisplay& _display;
    std::list<Page> _pages;
    std::unordered_map<std::uint64_t, Entry> _entries;
    std::int64_t _frame = 0;
    int _leavingPages = 0;
    std::vector<std::uint32_t> _givenWay;
};

} // namespace Platform::Engine
