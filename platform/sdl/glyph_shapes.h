#pragma once

#include "platform/engine/backend/rasterizer.h"

namespace Platform::Sdl {

/// A stroke is a band along the contour; this fills what it encloses.
void FillIn(Engine::GlyphBitmap& stroke, const Engine::GlyphBitmap& body);

/// Cuts away the empty part of the picture, but for one clear pixel all round.
Engine::GlyphBitmap Trimmed(const Engine::GlyphBitmap& glyph);

} // namespace Platform::Sdl
