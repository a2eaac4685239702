/*
 * Builds the local Facebook client and notification centre from the engine's settings, clock and
 * profile folder, then registers each under its interface. The optionals own both objects, and
 * they must be filled before they are dereferenced for registration.
 */
#include "client/services/local_layers/local_layers.h"

#include <algorithm>
#include <iterator>

#include "client/net/settings/client_settings.h"
#include "platform/engine/device/device.h"
#include "platform/engine/engine.h"

namespace Game {
namespace {

/// The local server's own picture of a player, which rivals may fetch too.
constexpr std::string_view PicturePath = "/pictures/profile.png";

// Without a profile folder the path is empty, and both layers are then built with that empty path.
std::filesystem::path FileIn(Engine& engine, std::string_view name) {
    const auto& profile = engine.GetDevice().ProfileFolder;
    return profile ? *profile / name : std::filesystem::path();
}

} // namespace

void LocalLayers::ProvideTo(Engine& engine) {
    const auto& settings = engine.Get<ClientSettings>();
    Facebook.emplace(FileIn(engine, "facebook_session.json"), settings.Facebook,
                     Game::Facebook::GraphHostOf(settings) + std::string(PicturePath));
    Notifications.emplace(engine.Get<IClock>(), FileIn(engine, "notifications.json"));
    // Appended, so entries already in the device's list are kept.
    std::ranges::copy(Notifications->SetAside(), std::back_inserter(engine.GetDevice().SetAside));
    engine.Provide<Providers::IFacebookClient>(*Facebook);
    engine.Provide<Providers::INotificationCentre>(*Notifications);
}

} // namespace Game
