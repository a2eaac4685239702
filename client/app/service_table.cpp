#include "client/app/tables.h"
#include "client/framework/framework_tables.h"

namespace Game {

// The order is the order of start-up, and so of the services' subscriptions.
ServiceTable GameServices() {
    ServiceTable services;

    // Tutorial

    // Start of the SDKs

    // Progressive events

    // Notification permission

    // Hub, account and connectivity

    // Mock data

    // Local notifications

    // Texts

    // Ladder

    // Match

    // Economy and boosters

    // Social login

    // Device and audio

    // Analytics

    AddFrameworkServices(services);
    return services;
}

} // namespace Game
