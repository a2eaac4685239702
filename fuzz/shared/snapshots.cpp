// What the authority sends a follower to bring it into step. The input is the payload of a snapshot message; the
// follower, in its first turn, reads it as its hub does, hands it to the rules with the same text as a time snapshot,
// and plays on for a while. The rules must refuse what cannot be, and apply what can, without throwing.

#include <cstdint>

#include "fuzz/support/input.h"
#include "fuzz/support/outcome.h"
#include "platform/core/json.h"
#include "shared/flow/sync/sync_extensions.h"
#include "shared/state/snapshot/snapshot_dto.h"
#include "shared/state/snapshot/time_snapshot_model.h"
#include "tests/support/simulation/test_simulation.h"

namespace {

using namespace Testing;
using Kind = GameplayMessageType;

/// Two seconds of play: enough for a rebuilt board to fall and settle, and for the timer to be taken over.
constexpr int TicksAfterward = 120;

template <class T>
std::optional<T> ReadPayload(std::string_view text) {
    std::optional<T> payload;
    Fuzz::ExpectOnlyJsonErrors([&] { payload = Platform::FromJson<T>(text); });
    return payload;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::TextOf(data, size);
    const auto snapshot = ReadPayload<SnapshotDto>(text);
    const auto time = ReadPayload<TimeSnapshotModel>(text);
    if (!snapshot && !time) return 0;

    Fuzz::ExpectNoException([&] {
        TestSimulation follower({.IsServer = false});
        follower.Start();
        if (snapshot) follower.Send<Kind::SnapshotReceived>(*snapshot);
        if (time) follower.Send<Kind::TimeSnapshotReceived>(*time);
        follower.Tick();
        // A snapshot that the follower asked for replaces its board whole.
        for (const auto& synced : follower.Sent<Kind::ManualSynced>()) {
            RecordingLogger logger;
            if (!IsBoardInSync(follower.Context(), *synced, logger))
                Fuzz::Fail("The board differs from the snapshot that replaced it: " + logger.Lines.at(0));
        }
        follower.Tick(TicksAfterward);
    });
    return 0;
}
