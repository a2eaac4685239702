#include "platform/engine/render/atlas.h"

#include <algorithm>
#include <array>
#include <bit>
#include <ranges>
#include <span>
#include <stdexcept>
#include <utility>

#include "platform/engine/render/screen.h"

namespace Platform::Engine {
namespace {

std::int64_t AreaOf(PixelSize size) {
    return std::int64_t{size.Width} * size.Height;
}

std::size_t BytesOf(std::int64_t pixels) {
    return static_cast<std::size_t>(pixels) * sizeof(Pixel);
}

PixelSize FramedSizeOf(PixelSize picture) {
    return {picture.Width + 2, picture.Height + 2};
}

/// A large picture gets a texture of its own, which can be dropped without taking others along.
bool NeedsOwnPage(PixelSize size) {
    constexpr std::int64_t LargestSharedArea = Atlas::PageSide * Atlas::PageSide / 8;
    return std::max(size.Width, size.Height) > Atlas::PageSide || AreaOf(size) > LargestSharedArea;
}

} // namespace

void Atlas::BeginFrame() {
    ++_frame;
    if (_leavingPages > 0) SweepLeavingPages();
    if (Bytes() > BudgetFor(Budget)) {
        LetGoOfIdlestPage(false);
    } else if (SharedBytes() > BudgetFor(SharedBudget)) {
        LetGoOfIdlestPage(true);
    }
}

const AtlasRegion* Atlas::Find(AtlasKey key) {
    const auto found = _entries.find(std::bit_cast<std::uint64_t>(key));
    if (found == _entries.end()) return nullptr;
    found->second.LastUsed = _frame;
    found->second.IsAwaited = false;
    found->second.Home->LastFound = _frame;
    return &found->second.Region;
}

bool Atlas::Holds(AtlasKey key) const {
    const auto found = _entries.find(std::bit_cast<std::uint64_t>(key));
    return found != _entries.end() && !found->second.Region.IsLeaving;
}

const AtlasRegion& Atlas::AddFramed(AtlasKey key, const Bitmap& framed, PixelPoint origin, bool ahead) {
    return Place(key, framed, origin, ahead, false);
}

const AtlasRegion& Atlas::AddAlone(AtlasKey key, const Bitmap& framed) {
    return Place(key, framed, {}, false, true);
}

void Atlas::Drop(AtlasKey key) {
    const auto found = _entries.find(std::bit_cast<std::uint64_t>(key));
    if (found == _entries.end()) return;
    Page* home = found->second.Home;
    _entries.erase(found);
    if (--home->Pictures > 0) return;
    if (home->IsLeaving) --_leavingPages;
    _pages.remove_if([home](const Page& page) { return &page == home; });
}

const AtlasRegion& Atlas::Place(AtlasKey key, const Bitmap& framed, PixelPoint origin, bool ahead, bool isAlone) {
    if (framed.Width() < 3 || framed.Height() < 3) throw std::invalid_argument("An atlas picture has no frame.");
    const PixelSize size{framed.Width() - 2, framed.Height() - 2};
    const auto [page, corner] = Reserve(key, framed.Size(), isAlone, ahead);
    page->Texture->Write(framed, corner);

    const auto texturePoint = [size = page->Size, corner = corner](int x, int y) {
        return Vector2{static_cast<float>(corner.X + 1 + x) / static_cast<float>(size.Width),
                       static_cast<float>(corner.Y + 1 + y) / static_cast<float>(size.Height)};
    };
    const Rect part = Rect::FromCorners(texturePoint(0, size.Height), texturePoint(size.Width, 0));
    // A picture made again replaces its leaving self in place, so what this frame has found stays good.
    const auto [place, isNew] = _entries.try_emplace(std::bit_cast<std::uint64_t>(key));
    if (!isNew) --place->second.Home->Pictures;
    ++page->Pictures;
    // One in use that is made again ahead, as what warms it may order it before its user does, is not awaited.
    const bool isAwaited = ahead && (isNew || place->second.IsAwaited);
    place->second = {{page->Texture.get(), part, size, origin}, page, _frame, isAwaited};
    return place->second.Region;
}

std::size_t Atlas::FramedBytes(PixelSize picture) {
    return BytesOf(AreaOf(FramedSizeOf(picture)));
}

std::size_t Atlas::Bytes() const {
    std::size_t bytes = 0;
    for (const Page& page : _pages) bytes += BytesOf(AreaOf(page.Size));
    return bytes;
}

AtlasUse Atlas::Use() const {
    AtlasUse use;
    std::size_t taken = 0;
    for (const auto& [key, entry] : _entries) {
        const std::size_t bytes = FramedBytes(entry.Region.Size);
        taken += bytes;
        if (entry.Home->IsLeaving) {
            use.Leaving += bytes;
        } else if (entry.IsAwaited && !IsIdle(entry)) {
            use.Ahead += bytes;
        } else {
            (IsIdle(entry) ? use.Idle : use.InUse) += bytes;
        }
    }
    use.Unfilled = Bytes() - taken;
    return use;
}

std::size_t Atlas::RoomAhead() {
    TallyPages();
    std::size_t kept = Bytes();
    for (const Page& page : _pages) {
        if (page.IsLeaving) continue;
        if (page.GivesWayToAny()) {
            kept -= BytesOf(AreaOf(page.Size));
        } else if (page.IsWorthDropping()) {
            kept -= BytesOf(AreaOf(page.Size) - page.BusyPixels);
        }
    }
    const std::size_t budget = BudgetFor(Budget);
    return budget > kept + PageBytes ? budget - kept - PageBytes : 0;
}

std::size_t Atlas::BudgetFor(std::size_t budget) const {
    const PixelSize size = _display.Size();
    const float density =
        std::min(static_cast<float>(size.Width) / ScreenSize.X, static_cast<float>(size.Height) / ScreenSize.Y);
    const float share = std::clamp(density * density, 0.f, 1.f);
    return std::max(static_cast<std::size_t>(static_cast<float>(budget) * share), SmallestBudget);
}

std::size_t Atlas::SharedBytes() const {
    const auto shared = std::ranges::count_if(_pages, &Page::IsShared);
    return static_cast<std::size_t>(shared) * PageBytes;
}

std::optional<Atlas::Fit> Atlas::Page::BestFit(PixelSize size) const {
    std::optional<Fit> best;
    for (std::size_t index = 0; index < Free.size(); ++index) {
        const Room& room = Free[index];
        if (size.Width > room.Width || size.Height > room.Height) continue;
        const int across = room.Width - size.Width;
        const int down = room.Height - size.Height;
        const std::pair leftover{std::min(across, down), std::max(across, down)};
        if (!best || leftover < best->Leftover) best = Fit{index, leftover};
    }
    return best;
}

PixelPoint Atlas::Page::Take(std::size_t index, PixelSize size) {
    const Room room = Free[index];
    Free.erase(Free.begin() + static_cast<std::ptrdiff_t>(index));
    const int across = room.Width - size.Width;
    const int down = room.Height - size.Height;
    // The cut runs along the shorter side left over, so that the larger of the two rectangles is as large as can be.
    const bool cutAcross = across <= down;
    const Room right{room.X + size.Width, room.Y, across, cutAcross ? size.Height : room.Height};
    const Room below{room.X, room.Y + size.Height, cutAcross ? room.Width : size.Width, down};
    for (const Room& part : {right, below}) {
        if (part.Width > 0 && part.Height > 0) Free.push_back(part);
    }
    return {room.X, room.Y};
}

Atlas::Entry* Atlas::TwinOf(AtlasKey key) {
    using enum AtlasKey::Family;
    if (key.Kind != Sprite && key.Kind != GreySprite) return nullptr;
    key.Kind = key.Kind == Sprite ? GreySprite : Sprite;
    const auto found = _entries.find(std::bit_cast<std::uint64_t>(key));
    if (found == _entries.end() || found->second.Region.IsLeaving || !found->second.Home->IsShared()) return nullptr;
    return &found->second;
}

std::pair<Atlas::Page*, PixelPoint> Atlas::Reserve(AtlasKey key, PixelSize size, bool isAlone, bool isAhead) {
    if (isAlone || NeedsOwnPage(size)) {
        MakeRoomFor(size, isAhead);
        Page& page = OpenPage(size);
        return {&page, page.Take(0, size)};
    }
    // Below full saturation a sprite is drawn grey and then in colour, one over the other, so two pages would change
    // texture twice for each piece of a greyed board. A copy goes on its twin's page; where that is full, the colours
    // are made again beside the grey, if there is room for them there.
    if (const Entry* twin = TwinOf(key)) {
        if (const auto fit = twin->Home->BestFit(size)) return {twin->Home, twin->Home->Take(fit->Room, size)};
    }
    const auto place = ReserveShared(size, isAhead);
    // Made room for, the twin may have gone.
    Entry* twin = key.Kind == AtlasKey::Family::GreySprite ? TwinOf(key) : nullptr;
    if (twin && place.first->BestFit(FramedSizeOf(twin->Region.Size))) twin->Region.IsLeaving = true;
    return place;
}

/// The pictures of one screen come together, so the newest page with room takes them and drawing the screen seldom
/// changes texture: the first page with room, oldest first, spread them over every page, and a frame drew a fifth more
/// batches. A tall picture goes on a page like any other: the room beside it is free rectangles, which the next
/// pictures take.
std::pair<Atlas::Page*, PixelPoint> Atlas::ReserveShared(PixelSize size, bool isAhead) {
    for (Page& page : std::views::reverse(_pages)) {
        if (page.IsLeaving || !page.IsShared()) continue;
        if (const auto fit = page.BestFit(size)) return {&page, page.Take(fit->Room, size)};
    }
    MakeRoomFor({PageSide, PageSide}, isAhead);
    Page& page = OpenPage({PageSide, PageSide});
    return {&page, page.Take(0, size)};
}

Atlas::Page& Atlas::OpenPage(PixelSize size) {
    return _pages.emplace_back(Page{_display.CreateTexture(size), size, {{0, 0, size.Width, size.Height}}});
}

/// Whatever is still in use on a page let go of must be rasterised again, so letting go has to free much more than
/// that.
bool Atlas::Page::IsWorthDropping() const {
    return Pictures == 0 || (IdlePixels > BusyPixels && IdlePixels > AreaOf(Size) / 4);
}

bool Atlas::IsIdle(const Entry& entry) const {
    return _frame - entry.LastUsed > (entry.IsAwaited ? LongestAwait : IdleFrames);
}

bool Atlas::IsInUse(const Entry& entry) const {
    return !entry.IsAwaited && !IsIdle(entry);
}

void Atlas::TallyPages() {
    for (Page& page : _pages) {
        page.IdlePixels = page.BusyPixels = 0;
        page.PicturesInUse = page.PicturesShown = page.PicturesAhead = 0;
    }
    for (const auto& [key, entry] : _entries) {
        Page& home = *entry.Home;
        (IsIdle(entry) ? home.IdlePixels : home.BusyPixels) += AreaOf(entry.Region.Size);
        if (IsInUse(entry)) ++home.PicturesInUse;
        if (IsInUse(entry) && _frame - entry.LastUsed < ShownFrames) ++home.PicturesShown;
        if (entry.IsAwaited && !IsIdle(entry)) ++home.PicturesAhead;
    }
}

/// Pages of pictures out of use go first, then those of a screen that has just gone, then those of pictures made ahead:
/// what is shown would otherwise stack on them and bring the peak, as when the versus comes over the search, and one
/// made again on its first use costs that frame little. No region handed out in this frame lies on such a page, since
/// finding a picture puts it in use.
void Atlas::MakeRoomFor(PixelSize size, bool isAhead) {
    const std::size_t budget = BudgetFor(Budget);
    std::size_t bytes = Bytes() + BytesOf(AreaOf(size));
    if (bytes <= budget) return;
    TallyPages();
    constexpr std::array<bool (*)(const Page&), 3> gives = {
        [](const Page& page) { return page.BusyPixels == 0; },
        [](const Page& page) { return page.GivesWayToAny(); },
        [](const Page& page) { return page.GivesWayToOneInUse(); },
    };
    for (const auto& givesWay : std::span(gives).first(isAhead ? 2 : 3)) {
        for (auto page = _pages.begin(); page != _pages.end() && bytes > budget;) {
            if (page->IsLeaving || page->LastFound == _frame || !givesWay(*page)) {
                ++page;
                continue;
            }
            std::erase_if(_entries, [this, home = &*page](const auto& entry) {
                if (entry.second.Home != home) return false;
                const AtlasKey key = std::bit_cast<AtlasKey>(entry.first);
                if (entry.second.IsAwaited && !IsIdle(entry.second) && key.Kind == AtlasKey::Family::Sprite) {
                    _givenWay.push_back(key.Subject);
                }
                return true;
            });
            bytes -= BytesOf(AreaOf(page->Size));
            page = _pages.erase(page);
        }
    }
}

/// Drops what is not in use on the page, pictures made ahead among them. What is in use stays on it, to be made again
/// elsewhere by whoever uses it; the page goes once nothing is left on it.
void Atlas::LetGoOfIdlestPage(bool onlyShared) {
    TallyPages();

    // One page with pictures in use at a time, so that they are made again before the next such page goes.
    const auto isCandidate = [onlyShared, isLeaving = _leavingPages > 0](const Page& page) {
        return !page.IsLeaving && (page.IsShared() || !onlyShared) && page.IsWorthDropping() &&
               (!isLeaving || page.PicturesInUse == 0);
    };
    const auto idlest = std::ranges::min_element(
        _pages, {}, [&](const Page& page) { return std::pair(!isCandidate(page), page.BusyPixels); });
    if (idlest == _pages.end() || !isCandidate(*idlest)) return;

    for (auto entry = _entries.begin(); entry != _entries.end();) {
        if (entry->second.Home != &*idlest) {
            ++entry;
        } else if (!IsInUse(entry->second)) {
            --idlest->Pictures;
            entry = _entries.erase(entry);
        } else {
            entry->second.Region.IsLeaving = true;
            ++entry;
        }
    }
    if (idlest->Pictures == 0) {
        _pages.erase(idlest);
    } else {
        idlest->IsLeaving = true;
        idlest->LeavingSince = _frame;
        ++_leavingPages;
    }
}

void Atlas::SweepLeavingPages() {
    std::erase_if(_entries, [this](const auto& entry) {
        const Page& home = *entry.second.Home;
        if (!home.IsLeaving || (IsInUse(entry.second) && _frame - home.LeavingSince <= LongestLeave)) return false;
        --entry.second.Home->Pictures;
        return true;
    });
    _leavingPages -=
        static_cast<int>(std::erase_if(_pages, [](const Page& page) { return page.IsLeaving && page.Pictures == 0; }));
}

} // namespace Platform::Engine
