#include "platform/providers/firebase/local_firebase.h"

#include <stdexcept>

namespace Platform::Providers {

void LocalFirebase::CheckDependencies() {
    _checkEnd = _clock.Elapsed() + Delay;
    _check = std::async(std::launch::async, [status = Status] { return status; });
}

std::optional<DependencyStatus> LocalFirebase::TakeCheckResult() {
    if (!_check.valid() || _clock.Elapsed() < _checkEnd) return std::nullopt;

    // The worker has nothing to wait for. Joining it here leaves it to the clock alone which frame gets the result.
    _found = _check.get();
    return _found;
}

void LocalFirebase::ObtainDefaultApp() {
    if (_found != DependencyStatus::Available) throw std::logic_error("Firebase's dependencies are not available.");
    _hasDefaultApp = true;
}

} // namespace Platform::Providers
