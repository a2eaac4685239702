#pragma once

namespace Game::Facebook {

/// The payload of "FacebookAuthCompleted".
struct FacebookAuthenticationCompletedEvent {
    bool IsSuccess = false;
};

} // namespace Game::Facebook
