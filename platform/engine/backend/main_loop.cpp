#include "platform/engine/backend/main_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "platform/engine/backend/backend.h"
#include "platform/engine/backend/heap_keeping.h"
#include "platform/engine/device/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/render/renderer.h"

namespace Platform::Engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto NetworkReadingPeriod = std::chrono::milliseconds(1);

/// Gives the heap's free memory back now and then, in the time that a frame leaves over. Where frames leave none, as
/// with a graphics driver that draws in software on a busy machine, a frame pays for it now and then.
class HeapTrimming {
public:
    void WhenIdle(Clock::time_point nextFrame) {
        constexpr auto LongestPeriod = std::chrono::seconds(15);
        constexpr auto LeastSpareTime = std::chrono::milliseconds(6);
        const Clock::time_point now = Clock::now();
        if (now - _last < HeapKeeping::Period || (nextFrame - now < LeastSpareTime && now - _last < LongestPeriod))
            return;
        _last = now;
        HeapKeeping::GiveBackFreeMemory();
    }

private:
    Clock::time_point _last = Clock::now();
};

Clock::duration FramePeriodOf(const Device& device) {
    const int frameRate = device.TargetFrameRate > 0 ? device.TargetFrameRate : Device::DefaultFrameRate;
    return Clock::duration(std::chrono::seconds(1)) / frameRate;
}

} // namespace

void RunInRealTime(Engine& engine) {
    HeapKeeping::ReturnLargeBlocksToTheSystem();
    auto& backend = engine.Get<IBackend>();
    auto& renderer = engine.Get<Renderer>();
    const Device& device = engine.GetDevice();

    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
    HeapTrimming trimming;
    while (!engine.IsQuitting()) {
        const Clock::time_point now = Clock::now();
        engine.Step(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());

        backend.SetVerticalSync(device.VerticalSync);
        backend.SetKeepAwake(device.KeepsScreenAwake);
        const bool draws = device.DrawsFrames && !engine.IsInBackground();
        if (draws) renderer.Draw();
        engine.BetweenFrames();

        // A late frame is not made up for by hurrying the next ones.
        nextFrame = std::max(nextFrame + FramePeriodOf(device), Clock::now());
        if (!device.DrawsFrames) {
            // So that a reply which comes in meanwhile is answered in the next frame.
            while (Clock::now() + NetworkReadingPeriod < nextFrame) {
                std::this_thread::sleep_for(NetworkReadingPeriod);
                engine.BetweenFrames();
            }
        }
        trimming.WhenIdle(nextFrame);
        std::this_thread::sleep_until(nextFrame);
    }
}

} // namespace Platform::Engine
