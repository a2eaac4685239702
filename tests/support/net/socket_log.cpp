/*
 * Drains a client socket's waiting events into a list of strings, and keeps how the connection
 * ended beside it.
 */
#include "tests/support/net/socket_log.h"

namespace Testing {

using namespace Platform::Net;

const std::vector<std::string>& SocketLog::Poll() {
    while (const auto event = Socket->Receive()) {
        if (const auto* closed = std::get_if<SocketClosed>(&*event)) {
            IsClosed = true;
            Error = closed->Error.value_or("");
            RefusalStatus = closed->RefusalStatus;
            IsServerAbsent = closed->IsServerAbsent;
            // An error that is present but empty still gives "<failed>", so this entry tells a
            // failure where `Error` cannot.
            Events.emplace_back(closed->Error ? "<failed>" : "<closed>");
        } else {
            const auto* message = std::get_if<SocketText>(&*event);
            Events.push_back(message ? message->Text : "<opened>");
        }
    }
    return Events;
}

bool SocketLog::HasEnded() {
    Poll();
    return IsClosed;
}

} // namespace Testing
