#include "platform/engine/render/renderer.h"

#include "platform/engine/engine.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/drawable.h"
#include "platform/engine/render/sprite_library.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/scene/scene_tree.h"

namespace Platform::Engine {
namespace {

/// Night violet: the letterbox bars, and whatever no scene covers.
constexpr Pixel Ground{0x14, 0x09, 0x3c, 0xff};

} // namespace

Renderer::Renderer(Engine& engine, IDisplay& display, IRasterizer& rasterizer)
    : _engine(engine),
      _display(display),
      _atlas(display),
      _sprites(_atlas, rasterizer, display.IsLive(), engine.Log()),
      _glyphs(_atlas, rasterizer, display.IsLive()),
      _list(_sprites, _glyphs) {}

void Renderer::Draw() {
    _display.Present(Ground, Build());
}

std::span<const Batch> Renderer::Build() {
    _atlas.BeginFrame();
    _glyphs.BeginFrame();
    _list.Begin(_display.Size(), MainView(_engine));
    _engine.Scenes().ForEachRoot([this](const SceneObject& root) { DrawTree(root); });
    return _list.End();
}

void Renderer::WarmFolder(std::string_view folder) {
    if (!_display.IsLive()) return;
    auto& library = _engine.Get<SpriteLibrary>();
    for (const std::string& name : library.NamesIn(folder)) Warm(library.Get(name));
}

void Renderer::DrawTree(const SceneObject& object) {
    if (!object.IsActiveInTree()) return;
    // Components leave their object only at the end of a frame, so the count holds throughout.
    for (int index = 0, left = object.DrawableCount(); left > 0; ++index) {
        Drawable* drawable = object.ComponentAt(index).AsDrawable();
        if (!drawable) continue;
        --left;
        if (drawable->IsRunning()) _engine.Log().Guard([&] { drawable->Draw(_list); });
    }
    for (int index = 0; index < object.ChildCount(); ++index) DrawTree(object.Child(index));
}

} // namespace Platform::Engine
