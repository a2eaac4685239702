#pragma once

#include "platform/providers/adjust/local_adjust.h"
#include "platform/providers/firebase/local_firebase.h"
#include "tests/support/world/test_client.h"

namespace Testing {

/// Gives a client the real analytics service and the real start of the SDKs, from its next start on.
/// The client must quit before this goes.
struct RealSdks {
    RealSdks(TestClient& client, const Platform::IClock& clock);

    Platform::Providers::LocalAdjust Adjust;
    Platform::Providers::LocalFirebase Firebase;
};

} // namespace Testing
