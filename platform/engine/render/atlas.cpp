#include "platform/engine/render/atlas.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>

namespace Platform::Engine {
namespace {

/// A shelf takes pictures down to this share of its height.
constexpr float ShelfFit = 0.75f;

std::int64_t AreaOf(PixelSize size) {
    return std::int64_t{size.Width} * size.Height;
}

/// A large picture gets a texture of its own, which can be dropped without taking others along.
bool NeedsOwnPage(PixelSize size) {
    constexpr std::int64_t LargestSharedArea = Atlas::PageSide * Atlas::PageSide / 8;
    return std::max(size.Width, size.Height) > Atlas::PageSide || AreaOf(size) > LargestSharedArea;
}

} // namespace

void Atlas::BeginFrame() {
    ++_frame;
    if (Bytes() > Budget) DropIdlestPage();
}

const AtlasRegion* Atlas::Find(AtlasKey key) {
    const auto found = _entries.find(std::bit_cast<std::uint64_t>(key));
    if (found == _entries.end()) return nullptr;
    found->second.LastUsed = _frame;
    found->second.IsAwaited = false;
    return &found->second.Region;
}

const AtlasRegion& Atlas::AddFramed(AtlasKey key, const Bitmap& framed, PixelPoint origin, bool ahead) {
    if (framed.Width() < 3 || framed.Height() < 3) throw std::invalid_argument("An atlas picture has no frame.");
    const PixelSize size{framed.Width() - 2, framed.Height() - 2};
    const auto [page, corner] = Reserve(framed.Size());
    page->Texture->Write(framed, corner);

    const auto texturePoint = [size = page->Size, corner = corner](int x, int y) {
        return Vector2{static_cast<float>(corner.X + 1 + x) / static_cast<float>(size.Width),
                       static_cast<float>(corner.Y + 1 + y) / static_cast<float>(size.Height)};
    };
    const Rect part = Rect::FromCorners(texturePoint(0, size.Height), texturePoint(size.Width, 0));
    Entry& entry = _entries[std::bit_cast<std::uint64_t>(key)];
    entry = {{page->Texture.get(), part, size, origin}, page, _frame, ahead};
    return entry.Region;
}

std::size_t Atlas::Bytes() const {
    std::size_t bytes = 0;
    for (const Page& page : _pages) bytes += static_cast<std::size_t>(AreaOf(page.Size)) * sizeof(Pixel);
    return bytes;
}

std::optional<PixelPoint> Atlas::Page::Reserve(PixelSize size) {
    if (size.Width > Size.Width) return std::nullopt;

    auto shelf = std::ranges::find_if(Shelves, [&](const Shelf& candidate) {
        return size.Height <= candidate.Height && size.Height >= ShelfFit * candidate.Height &&
               candidate.Filled + size.Width <= Size.Width;
    });
    if (shelf == Shelves.end()) {
        const int top = Shelves.empty() ? 0 : Shelves.back().Top + Shelves.back().Height;
        if (top + size.Height > Size.Height) return std::nullopt;
        shelf = Shelves.insert(shelf, {top, size.Height});
    }
    return PixelPoint{std::exchange(shelf->Filled, shelf->Filled + size.Width), shelf->Top};
}

std::pair<Atlas::Page*, PixelPoint> Atlas::Reserve(PixelSize size) {
    for (Page& page : _pages) {
        if (const auto corner = NeedsOwnPage(size) ? std::nullopt : page.Reserve(size)) return {&page, *corner};
    }
    const PixelSize pageSize = NeedsOwnPage(size) ? size : PixelSize{PageSide, PageSide};
    Page& page = _pages.emplace_back(Page{_display.CreateTexture(pageSize), pageSize});
    return {&page, page.Reserve(size).value()};
}

/// Whatever is still in use on a dropped page must be rasterised again, so dropping it has to free much more than that.
bool Atlas::Page::IsWorthDropping() const {
    return IdlePixels > BusyPixels && IdlePixels > AreaOf(Size) / 4;
}

void Atlas::DropIdlestPage() {
    for (Page& page : _pages) page.IdlePixels = page.BusyPixels = 0;
    for (const auto& [key, entry] : _entries) {
        const bool isIdle = !entry.IsAwaited && _frame - entry.LastUsed > IdleFrames;
        (isIdle ? entry.Home->IdlePixels : entry.Home->BusyPixels) += AreaOf(entry.Region.Size);
    }

    const auto cost = [](const Page& page) { return std::pair(!page.IsWorthDropping(), page.BusyPixels); };
    const auto idlest = std::ranges::min_element(_pages, {}, cost);
    if (!idlest->IsWorthDropping()) return;
    std::erase_if(_entries, [&](const auto& entry) { return entry.second.Home == &*idlest; });
    _pages.erase(idlest);
}

} // namespace Platform::Engine
