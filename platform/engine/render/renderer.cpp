#include "platform/engine/render/renderer.h"

#include "platform/engine/engine.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/drawable.h"
#include "platform/engine/render/sprite_library.h"
#include "platform/engine/scene/life_cycle.h"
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
    DrawShown();
    return _list.End();
}

void Renderer::WarmFolder(std::string_view folder) {
    if (!_display.IsLive()) return;
    auto& library = _engine.Get<SpriteLibrary>();
    for (const std::string& name : library.NamesIn(folder)) Warm(library.Get(name));
}

void Renderer::DrawShown() {
    // Drawing must change nothing in the tree; should one do so all the same, the list is read afresh at each step.
    const DrawOrder& order = LifeCycle::Of(_engine.Scenes()).Drawing();
    for (std::size_t index = 0; index < order.Entries().size(); ++index) {
        Drawable& drawable = *order.Entries()[index].Member;
        if (drawable.IsRunning()) _engine.Log().Guard([&] { drawable.Draw(_list); });
    }
}

} // namespace Platform::Engine
