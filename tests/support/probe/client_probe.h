#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/framework/event/event_layer.h"

namespace Testing {

/// A test's way into one running client: its services, its events and its log.
class ClientProbe {
public:
    using Payload = Com::Orbelin::Framework::Payload;

    /// The test's own layer, to subscribe with or to make commands from.
    Com::Orbelin::Framework::EventLayer& Events();

    template <class T>
    T& GetService() {
        return Events().GetService<T>();
    }

    void Fire(std::string_view eventName, const Payload& event = {}) { Events().Fire(eventName, event); }

    /// The payloads of the name's firings from now on. The list fills as they happen.
    const std::vector<Payload>& Watch(std::string_view eventName);

    /// How many lines of the log, of any level, hold the text.
    int CountLogged(std::string_view text) const;

protected:
    ~ClientProbe() = default;

    void NoteLogLine(std::string_view text) { _logLines.emplace_back(text); }

private:
    virtual Platform::Engine::Engine& ProbedEngine() = 0;

    std::vector<std::string> _logLines;
    std::vector<std::unique_ptr<std::vector<Payload>>> _watched;
};

} // namespace Testing
