#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <fmt/format.h>

namespace Platform::Sdl {

/// A failed SDL call, with SDL's own reason.
class SdlError : public std::runtime_error {
public:
    explicit SdlError(std::string_view failure) : runtime_error(fmt::format("{}: {}", failure, SDL_GetError())) {}
};

template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};

/// Owns something that SDL made.
template <class Resource, auto Release>
using Owned = std::unique_ptr<Resource, Releaser<Release>>;

/// Passes on what an SDL call made, or throws if it made nothing.
template <class Resource>
Resource* Required(Resource* resource, std::string_view failure) {
    if (resource == nullptr) throw SdlError(failure);
    return resource;
}

} // namespace Platform::Sdl
