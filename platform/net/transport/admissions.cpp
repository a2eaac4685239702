/*
 * Caps a listener's connections, in total and per remote address, and hands out each place as a
 * pointer whose deleter frees it.
 */
#include "platform/net/transport/admissions.h"

namespace Platform::Net {

std::shared_ptr<Admission> Admissions::Admit(const std::string& address, bool isLoopback) {
    if (_admissions.size() >= _limits.MaxConnections) return nullptr;
    const auto count = _countsByAddress.try_emplace(address).first;
    if (!isLoopback && count->second >= _limits.MaxConnectionsPerAddress) return nullptr;

    ++count->second;
    const auto place = _admissions.insert(_admissions.end(), {.IsFromLoopback = isLoopback, .Address = address});
    // Iterators of a list and a map survive changes to other entries, so the deleter can keep
    // both.
    const auto release = [this, place, count](Admission*) {
        _admissions.erase(place);
        if (--count->second == 0) _countsByAddress.erase(count);
    };
    return {&*place, release};
}

void Admissions::StopAll() const {
    for (const auto& admission : _admissions) {
        if (admission.OnStop) admission.OnStop();
    }
}

} // namespace Platform::Net
