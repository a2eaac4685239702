/*
 * Worker threads, one per core, take game numbers from a shared counter until they run out. Each
 * plays its game outside the lock and holds it only to add the tally and report progress.
 */
#include "tools/sim/soak/soak.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

namespace GlimoraSim {

SoakTally RunSoak(const SoakOptions& options, const SoakProgress& progress) {
    SoakTally total;
    std::mutex totalLock;
    std::atomic<std::int64_t> nextGame = 0;

    const auto work = [&] {
        for (std::int64_t game = nextGame++; game < options.GameCount; game = nextGame++) {
            // Hangs on the game's number, not on the worker.
            const SoakTally tally = PlaySoakGame(options.Seed + static_cast<std::uint32_t>(game), options.HasFaults);
            const std::scoped_lock lock(totalLock);
            total += tally;
            if (progress) progress(tally, total);
        }
    };
    // hardware_concurrency may answer 0.
    std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (std::jthread& worker : workers) worker = std::jthread(work);
    // Without this, total would be returned before the workers end.
    for (std::jthread& worker : workers) worker.join();
    return total;
}

} // namespace GlimoraSim
