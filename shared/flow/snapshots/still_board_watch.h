#pragma once

#include "shared/state/context/server_system.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Whether the board is full, with nothing going on or due on it in this tick.
bool IsBoardQuiet(ServerContext& context);

/// Tells the systems after it in a list whether the board has come to rest, so that it may be sent or compared.
///
/// A chain's end is too early: the last fall or the automatic shuffle can follow in the next tick. So the board must
/// be quiet now and one tick ago.
class StillBoardWatch final : public ExecuteSystem {
public:
    using ExecuteSystem::ExecuteSystem;

    bool IsStill() const { return _wasQuiet && _isQuiet; }

private:
    void Execute() override;

    bool _wasQuiet = false;
    bool _isQuiet = false;
};

} // namespace ZQ::Tessaro::SharedSimulation
