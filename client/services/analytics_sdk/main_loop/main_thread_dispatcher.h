#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "platform/net/http/http_client.h"

namespace VelkorGameAnalyticsSDK {

struct DispatchedHttpRequest;
struct Runtime;

/// The host's unscaled time since it started.
using FrameClockTime = std::chrono::duration<double>;

/// Does on the main loop what the workers have queued for it, and never blocks.
class MainThreadDispatcher {
public:
    explicit MainThreadDispatcher(Runtime& runtime) : _runtime(runtime) {}

    /// Call it every frame. It looks at the queues ten times a second.
    void Update(FrameClockTime now);
    void RunActions();

private:
    static constexpr FrameClockTime Interval{0.1};

    void Start(const std::shared_ptr<DispatchedHttpRequest>& dispatched);

    Runtime& _runtime;
    FrameClockTime _nextLook = Interval;
    std::vector<Platform::Net::HttpCall> _calls;
};

} // namespace VelkorGameAnalyticsSDK
