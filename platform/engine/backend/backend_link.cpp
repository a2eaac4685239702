/*
 * Wires a back end into an engine and then feeds it events. The constructor registers the modules
 * in order of dependence, copies the graphics card's description to the device, and connects the
 * device's clipboard and link signals to the machine. After that, the input phase of each frame
 * empties the event queue.
 */
#include "platform/engine/backend/backend_link.h"

#include <fmt/format.h>

#include "platform/engine/assets/asset_library.h"
#include "platform/engine/device/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/render/sprite_library.h"
#include "platform/engine/text/typesetter.h"

namespace Platform::Engine {
namespace {

std::string HowItDraws(const GraphicsCard& card) {
    if (card.MaxTextureSize == 0) return "The window is drawn in software.";
    // Its driver may itself draw in software, as one under a virtual display does.
    return fmt::format("The window's renderer takes textures of up to {} pixels a side, and tells graphics maker {} "
                       "and {} MB of graphics memory, 0 where it tells nothing.",
                       card.MaxTextureSize, card.VendorId, card.MemoryMegabytes);
}

} // namespace

BackendLink::BackendLink(Engine& engine, IBackend& backend) : Owner(engine), _backend(backend) {
    engine.Provide(backend);
    // The typesetter takes this library by reference, so it has to be added first.
    auto& sprites = engine.Add<SpriteLibrary>(engine.Assets().Folder() / "sprites", backend.Rasterizer());
    engine.Add<Typesetter>(backend.Rasterizer(), sprites, engine.Log());
    engine.Add<Renderer>(engine, backend.Display(), backend.Rasterizer());

    Device& device = engine.GetDevice();
    device.Graphics = backend.Display().Card();
    if (backend.Display().IsLive()) engine.Log().Info(HowItDraws(device.Graphics));
    // The handlers hold the back end by reference, which is sound because it outlives the engine.
    device.ClipboardWritten.Connect(*this,
                                    [&backend](std::string_view text) { backend.SetClipboard(std::string(text)); });
    device.UrlOpened.Connect(*this, [&backend](std::string_view url) { backend.OpenUrl(std::string(url)); });
    engine.EachFrame(Phase::Input, *this, [this] { TakeEvents(); });
}

void BackendLink::TakeEvents() {
    // Takes everything that is waiting, so that input does not lag by a frame for each queued
    // event.
    while (const std::optional<BackendEvent> event = _backend.PollEvent()) {
        // Listeners hear of an event before the engine acts on it, quitting and going to the
        // background included.
        EventReceived.Emit(*event);
        if (std::holds_alternative<QuitEvent>(*event)) GetEngine().Quit();
        if (const auto* change = std::get_if<BackgroundEvent>(&*event)) {
            GetEngine().SetInBackground(change->IsInBackground);
        }
    }
}

} // namespace Platform::Engine
