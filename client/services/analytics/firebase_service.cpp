/*
 * Asks the Firebase client to check its dependencies, then polls for the result at the end of each
 * frame. The default app is obtained only if they are available; either way the outcome is
 * reported.
 */
#include "client/services/analytics/firebase_service.h"

#include "platform/engine/engine.h"
#include "platform/providers/firebase/firebase_client.h"

namespace Game::Analytics {

using namespace Providers;

void FirebaseService::InitializeSdk() {
    GetEngine().Get<IFirebaseClient>().CheckDependencies();
    _isChecking = true;
}

void FirebaseService::OnLateFrame() {
    if (!_isChecking) return;
    auto& firebase = GetEngine().Get<IFirebaseClient>();
    const auto status = firebase.TakeCheckResult();
    if (!status) return;

    // Cleared before the result is examined, so both outcomes end the polling and one check gives
    // one report.
    _isChecking = false;
    if (status != DependencyStatus::Available) {
        GetEngine().Log().Error(fmt::format("Could not resolve all Firebase dependencies: {}", *status));
        return Report(false);
    }
    firebase.ObtainDefaultApp();
    Report(true);
}

} // namespace Game::Analytics
