/*
 * Puts frames in a window along one of two paths, picked once in `Open`: SDL's accelerated
 * renderer, or a picture painted in software and copied to the window's surface. Textures come
 * from the display that will draw them, are filled by `Write`, and return in the batches given to
 * `Present`, which draws over the ground colour. The renderer's path takes colours as already
 * multiplied by their alpha.
 */
#include "platform/sdl/window_display.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

#include "platform/engine/backend/software_display.h"
#include "platform/sdl/opengl_card.h"
#include "platform/sdl/sdl_handles.h"

namespace Platform::Sdl {

using Engine::Batch;
using Engine::Bitmap;
using Engine::ITexture;
using Engine::Pixel;
using Engine::PixelSize;
using Engine::Vertex;

namespace {

// Vertices go to SDL as they are.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, Tint) == offsetof(SDL_Vertex, color) &&
              offsetof(Vertex, TexturePoint) == offsetof(SDL_Vertex, tex_coord));

using CardRenderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;

// Adds the source to what its alpha leaves of the ground. Half-transparent white, stored as 128 in
// all four channels, gives about 128 over black; the usual blend would multiply by alpha again and
// give about 64.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

int PitchOf(const Bitmap& picture) {
    return static_cast<int>(picture.Row(0).size_bytes());
}

// SDL frees a renderer's textures along with it, so a texture has to be gone before its display
// is.
class CardTexture final : public ITexture {
public:
    CardTexture(SDL_Renderer& renderer, PixelSize size)
        : _texture(Required(
              SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.Width, size.Height),
              "Cannot make a texture")) {
        // `SDL_RenderGeometry` blends by the texture's mode, not the renderer's.
        SDL_SetTextureBlendMode(Native(), PremultipliedBlend());
        SDL_SetTextureScaleMode(Native(), SDL_ScaleModeLinear);
    }

    void Write(const Bitmap& part, Engine::PixelPoint corner) override {
        const SDL_Rect area{corner.X, corner.Y, part.Width(), part.Height()};
        if (SDL_UpdateTexture(Native(), &area, part.Pixels().data(), PitchOf(part)) != 0) {
            throw SdlError("Cannot fill a texture");
        }
    }

    SDL_Texture* Native() const { return _texture.get(); }

private:
    Owned<SDL_Texture, SDL_DestroyTexture> _texture;
};

class CardDisplay final : public WindowDisplay {
public:
    explicit CardDisplay(CardRenderer renderer) : _renderer(std::move(renderer)) {}

    PixelSize Size() const override {
        PixelSize size;
        SDL_GetRendererOutputSize(_renderer.get(), &size.Width, &size.Height);
        return size;
    }

    std::unique_ptr<ITexture> CreateTexture(PixelSize size) override {
        return std::make_unique<CardTexture>(*_renderer, size);
    }

    void Present(Pixel ground, std::span<const Batch> batches) override {
        SDL_SetRenderDrawColor(_renderer.get(), ground.R, ground.G, ground.B, ground.A);
        SDL_RenderClear(_renderer.get());
        for (const Batch& batch : batches) {
            // A texture made by the other kind of display throws `std::bad_cast` here. Without an
            // index list, every three vertices make a triangle, so a rectangle takes six.
            SDL_RenderGeometry(_renderer.get(), dynamic_cast<const CardTexture&>(*batch.Texture).Native(),
                               reinterpret_cast<const SDL_Vertex*>(batch.Vertices.data()),
                               static_cast<int>(batch.Vertices.size()), nullptr, 0);
        }
        SDL_RenderPresent(_renderer.get());
    }

    // SDL tells neither the card's maker nor its memory; the renderer's OpenGL context, when it has one, may.
    Engine::GraphicsCard Card() const override {
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(_renderer.get(), &info) != 0) return {};
        const Engine::GraphicsCard card{.MaxTextureSize = std::min(info.max_texture_width, info.max_texture_height)};
        // OpenGL answers for whichever context is current, so it is asked only when that one
        // belongs to this window.
        const bool isOwnContext = std::string_view(info.name) == "opengl" &&
                                  SDL_GL_GetCurrentWindow() == SDL_RenderGetWindow(_renderer.get());
        return isOwnContext ? WithWhatOpenGlTells(card) : card;
    }

    void SetVerticalSync(bool isOn) override {
        if (std::exchange(_isSynchronised, isOn) != isOn) SDL_RenderSetVSync(_renderer.get(), isOn);
    }

private:
    CardRenderer _renderer;
    bool _isSynchronised = false;
};

class PaintedDisplay final : public WindowDisplay {
public:
    explicit PaintedDisplay(SDL_Window& window) : _window(window) {}

    PixelSize Size() const override { return {Target().w, Target().h}; }
    std::unique_ptr<ITexture> CreateTexture(PixelSize size) override { return _painter.CreateTexture(size); }

    void Present(Pixel ground, std::span<const Batch> batches) override {
        // The conversion below reads as many pixels as the surface has, so the picture must first
        // take the same size.
        _painter.Resize(Size());
        _painter.Present(ground, batches);

        const Bitmap& picture = _painter.Picture();
        SDL_Surface& target = Target();
        SDL_ConvertPixels(target.w, target.h, SDL_PIXELFORMAT_RGBA32, picture.Pixels().data(), PitchOf(picture),
                          target.format->format, target.pixels, target.pitch);
        SDL_UpdateWindowSurface(&_window);
    }

    void SetVerticalSync(bool) override {}

private:
    // Fetched anew each time, since SDL replaces the surface when the window changes size.
    SDL_Surface& Target() const { return *Required(SDL_GetWindowSurface(&_window), "Cannot draw in the window"); }

    SDL_Window& _window;
    Engine::SoftwareDisplay _painter{{}};
};

} // namespace

std::unique_ptr<WindowDisplay> WindowDisplay::Open(SDL_Window& window) {
    CardRenderer renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED));
    // A renderer may refuse a custom blend, and setting it here finds that out before any texture
    // relies on it.
    if (renderer && SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlend()) == 0) {
        return std::make_unique<CardDisplay>(std::move(renderer));
    }
    // Asks for no surface yet: a renderer that was turned down is destroyed only as this returns,
    // and SDL does not let a window use both.
    return std::make_unique<PaintedDisplay>(window);
}

} // namespace Platform::Sdl
