#pragma once

#include "client/app/game_namespace.h"
#include "client/services/analytics_sdk/identity/hooked_platform_info.h"

namespace Game::Analytics {

/// What the analytics SDK is told about this device and this build. The engine knows nothing of the graphics card.
VelkorGameAnalyticsSDK::HookedPlatformInfo PlatformInfoOf(Engine& engine);

} // namespace Game::Analytics
