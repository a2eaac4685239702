#pragma once

#include <cstdint>
#include <cstdlib>
#include <new>
#include <span>
#include <utility>
#include <vector>

namespace Platform::Engine {

/// A colour already multiplied by its alpha, so that filtering leaves no dark fringe. With alpha 0 it adds light.
struct Pixel {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    bool operator==(const Pixel&) const = default;
};

struct PixelSize {
    int Width = 0;
    int Height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// Counted from the top left.
struct PixelPoint {
    int X = 0;
    int Y = 0;
};

/// Large pictures come straight from the system and go straight back to it. The allocator would keep what they leave,
/// and a process that makes many pictures of many sizes would only grow.
void* MapClearedMemory(std::size_t bytes);
void UnmapMemory(void* memory, std::size_t bytes);
inline constexpr std::size_t LargestHeapPicture = 256 << 10;

/// Takes memory that the system has already cleared, and clears nothing itself, so that a large blank picture costs
/// nothing until it is drawn on.
template <typename T>
struct ClearedAllocator {
    using value_type = T;

    ClearedAllocator() = default;
    template <typename U>
    explicit ClearedAllocator(const ClearedAllocator<U>&) {}

    T* allocate(std::size_t count);
    void deallocate(T* memory, std::size_t count) {
        if (count * sizeof(T) > LargestHeapPicture) return UnmapMemory(memory, count * sizeof(T));
        std::free(memory);
    }
    /// Only for memory from `allocate`, which is already blank.
    template <typename U>
    void construct(U*) {}
    template <typename U, typename... Arguments>
    void construct(U* place, Arguments&&... arguments) {
        ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
    }

    template <typename U>
    bool operator==(const ClearedAllocator<U>&) const {
        return true;
    }
};

template <typename T>
T* ClearedAllocator<T>::allocate(std::size_t count) {
    if (count > LargestHeapPicture / sizeof(T)) return static_cast<T*>(MapClearedMemory(count * sizeof(T)));
    if (void* memory = std::calloc(count, sizeof(T))) return static_cast<T*>(memory);
    throw std::bad_alloc();
}

/// A picture in memory, top row first.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(PixelSize size, Pixel fill = {});

    PixelSize Size() const { return _size; }
    int Width() const { return _size.Width; }
    int Height() const { return _size.Height; }

    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const Pixel> Pixels() const { return _pixels; }
    std::span<Pixel> Row(int y);
    std::span<const Pixel> Row(int y) const;
    Pixel At(int x, int y) const;

    /// Copies `part` in; it must fit.
    void Paste(const Bitmap& part, PixelPoint corner);
    /// The same, writing only the pixels that differ, so that memory the picture leaves clear stays untouched.
    void PasteChanged(const Bitmap& part, PixelPoint corner);

private:
    std::size_t IndexOf(int x, int y) const;
    void CheckFits(const Bitmap& part, PixelPoint corner) const;

    PixelSize _size;
    std::vector<Pixel, ClearedAllocator<Pixel>> _pixels;
};

/// The picture with one more pixel on every side, a copy of the outermost one within. Filtering then never reaches
/// a neighbour in a texture, and tiles meet without a seam.
Bitmap Framed(const Bitmap& picture);
/// Fills the outermost pixels of a picture drawn within them.
void FillFrame(Bitmap& framed);

} // namespace Platform::Engine
