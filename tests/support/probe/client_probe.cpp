/*
 * Gives a test a client's events and log as stored copies, which it can look through after the
 * fact.
 */
#include "tests/support/probe/client_probe.h"

#include <algorithm>

#include "platform/engine/engine.h"

namespace Testing {

using namespace Com::Orbelin::Framework;

EventLayer& ClientProbe::Events() {
    return ProbedEngine().Use<EventLayer>();
}

const std::vector<Payload>& ClientProbe::Watch(std::string_view eventName) {
    // Each list has its own heap allocation, so the reference held by the subscriber and the
    // caller stays valid when `_watched` grows.
    auto& fired = *_watched.emplace_back(std::make_unique<std::vector<Payload>>());
    Events().Subscribe(eventName, [&fired](const Payload& event) { fired.push_back(event); });
    return fired;
}

int ClientProbe::CountLogged(std::string_view text) const {
    const auto holdsText = [text](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(_logLines, holdsText));
}

} // namespace Testing
