#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

namespace VelkorGameAnalyticsSDK {

/// Something that the SDK tells its host, always on the main loop. Any thread may add and remove handlers.
template <class Args>
class Notice {
public:
    using Handler = std::function<void(const Args&)>;
    using HandlerId = std::uint64_t;

    HandlerId Add(Handler handler) {
        const std::scoped_lock lock(_mutex);
        _handlers.emplace(++_lastId, std::move(handler));
        return _lastId;
    }

    void Remove(HandlerId id) {
        const std::scoped_lock lock(_mutex);
        _handlers.erase(id);
    }

    void Raise(const Args& args) const {
        for (const auto& [id, handler] : Handlers()) handler(args);
    }

private:
    std::map<HandlerId, Handler> Handlers() const {
        const std::scoped_lock lock(_mutex);
        return _handlers;
    }

    mutable std::mutex _mutex;
    std::map<HandlerId, Handler> _handlers;
    HandlerId _lastId = 0;
};

} // namespace VelkorGameAnalyticsSDK
