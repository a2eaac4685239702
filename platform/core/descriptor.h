/*
 * Closes a file descriptor when its single owner goes, and passes it on by move.
 */
#pragma once

#include <utility>

#include <unistd.h>

namespace Platform {

/// Owns one of the system's file descriptors, or none.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int number) : _number(number) {}
    Descriptor(Descriptor&& other) noexcept : _number(std::exchange(other._number, None)) {}
    // Taking the parameter by value makes this move-only; after the swap, the parameter's
    // destructor closes the descriptor held before.
    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(_number, other._number);
        return *this;
    }
    ~Descriptor() {
        if (_number != None) close(_number);
    }

    explicit operator bool() const { return _number != None; }
    int Number() const { return _number; }

private:
    static constexpr int None = -1;

    // -1 is also what open returns on failure, so such a result counts as none.
    int _number = None;
};

} // namespace Platform
