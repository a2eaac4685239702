#pragma once

#include "platform/engine/backend/bitmap.h"
#include "platform/sdl/sdl_handles.h"

namespace Platform::Sdl {

/// SDL's kind of picture. Unlike a `Bitmap`'s, its colours are not multiplied by alpha.
using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// `margin` pixels on every side are left blank.
Engine::Bitmap ToBitmap(SDL_Surface& surface, int margin = 0);
Surface ToSurface(const Engine::Bitmap& bitmap);

} // namespace Platform::Sdl
