/*
 * Counts for how many frames running each missing size has been wanted.
 */
#include "platform/engine/render/settling.h"

namespace Platform::Engine {

void Settling::BeginFrame() {
    ++_frame;
    std::erase_if(_unsettled, [this](const auto& wanted) { return wanted.second.Last < _frame - 1; });
}

bool Settling::HasSettled(AtlasKey wanted) {
    const auto [entry, _] = _unsettled.try_emplace(wanted, Wanted{_frame, _frame});
    entry->second.Last = _frame;
    // A size first wanted in frame 5 settles in frame 7, as 7 - 5 + 1 is 3.
    if (_frame - entry->second.Since + 1 < Frames) return false;
    _unsettled.erase(entry);
    return true;
}

} // namespace Platform::Engine
