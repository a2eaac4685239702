#pragma once

#include <optional>

#include "client/app/game_namespace.h"
#include "platform/providers/facebook/local_facebook.h"
#include "platform/providers/notifications/local_notification_centre.h"

namespace Game {

/// The layers that stand in for the device's Facebook client and notification centre. They keep their state in the
/// profile, and are made anew for each run. Whatever provides them must outlive the engine.
struct LocalLayers {
    /// Needs the client's settings among the engine's modules.
    void ProvideTo(Engine& engine);

    std::optional<Providers::LocalFacebook> Facebook;
    std::optional<Providers::LocalNotificationCentre> Notifications;
};

} // namespace Game
