/*
 * Stores pictures as one run of pixels, row after row, and copies between them. Row and pixel
 * access goes through one bounds check, and pastes check the whole rectangle before writing
 * anything. Blank memory is left unwritten where possible, because the system supplies a mapped
 * page only once it is touched.
 */
#include "platform/engine/backend/bitmap.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <sys/mman.h>

namespace Platform::Engine {
namespace {

/// Copies `from` to the start of `to`, writing only the pixels that differ.
void WriteChanged(std::span<const Pixel> from, std::span<Pixel> to) {
    // The target must be at least as long as the source; nothing here checks it.
    for (std::size_t x = 0; x < from.size(); ++x) {
        if (to[x] != from[x]) to[x] = from[x];
    }
}

} // namespace

void* MapClearedMemory(std::size_t bytes) {
    // The kernel hands out anonymous pages zeroed, which is what lets the allocator skip clearing
    // them.
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    return memory;
}

void UnmapMemory(void* memory, std::size_t bytes) {
    munmap(memory, bytes);
}

Bitmap::Bitmap(PixelSize size, Pixel fill) : _size(size) {
    if (size.Width <= 0 || size.Height <= 0) {
        throw std::invalid_argument(fmt::format("A bitmap cannot be {} x {} pixels.", size.Width, size.Height));
    }
    // Widened before multiplying, so that a large picture does not overflow an int.
    const std::size_t count = static_cast<std::size_t>(size.Width) * static_cast<std::size_t>(size.Height);
    // Resizing constructs pixels without arguments, which the allocator turns into no write at
    // all; assigning would write every pixel and touch all the memory.
    if (fill == Pixel{}) {
        _pixels.resize(count);
    } else {
        _pixels.assign(count, fill);
    }
}

std::span<Pixel> Bitmap::Row(int y) {
    return Pixels().subspan(IndexOf(0, y), static_cast<std::size_t>(Width()));
}

std::span<const Pixel> Bitmap::Row(int y) const {
    return Pixels().subspan(IndexOf(0, y), static_cast<std::size_t>(Width()));
}

Pixel Bitmap::At(int x, int y) const {
    return _pixels[IndexOf(x, y)];
}

void Bitmap::Paste(const Bitmap& part, PixelPoint corner) {
    CheckFits(part, corner);
    for (int y = 0; y < part.Height(); ++y) std::ranges::copy(part.Row(y), Row(corner.Y + y).begin() + corner.X);
}

void Bitmap::PasteChanged(const Bitmap& part, PixelPoint corner) {
    CheckFits(part, corner);
    for (int y = 0; y < part.Height(); ++y) WriteChanged(part.Row(y), Row(corner.Y + y).subspan(corner.X));
}

void Bitmap::CheckFits(const Bitmap& part, PixelPoint corner) const {
    if (corner.X < 0 || corner.Y < 0 || corner.X + part.Width() > Width() || corner.Y + part.Height() > Height()) {
        throw std::out_of_range("The pasted picture does not fit.");
    }
}

Bitmap Framed(const Bitmap& picture) {
    Bitmap framed({picture.Width() + 2, picture.Height() + 2});
    framed.Paste(picture, {1, 1});
    FillFrame(framed);
    return framed;
}

void FillFrame(Bitmap& framed) {
    // The smallest framed picture is 3 x 3, a single pixel with its border.
    if (framed.Width() < 3 || framed.Height() < 3) throw std::invalid_argument("A framed picture has no inside.");
    // Only what differs is written: a clear picture's untouched memory then stays untouched.
    for (int y = 1; y < framed.Height() - 1; ++y) {
        // The sides come first, since the whole rows copied below carry them into the corners. In
        // a 3 x 3 picture the middle pixel spreads left and right, then that row fills the top and
        // bottom.
        const auto row = framed.Row(y);
        WriteChanged(row.subspan(1, 1), row.first(1));
        WriteChanged(row.subspan(row.size() - 2, 1), row.last(1));
    }
    for (const auto& [inner, outer] : {std::pair{1, 0}, std::pair{framed.Height() - 2, framed.Height() - 1}}) {
        WriteChanged(framed.Row(inner), framed.Row(outer));
    }
}

std::size_t Bitmap::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
        throw std::out_of_range(fmt::format("({}, {}) is outside a bitmap of {} x {}.", x, y, Width(), Height()));
    }
    // In a bitmap 10 wide, (3, 2) is at 2 * 10 + 3 = 23.
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(Width()) + static_cast<std::size_t>(x);
}

} // namespace Platform::Engine
