/*
 * Wraps plain IPv4 sockets on loopback, so that a test can play either end of a connection byte by
 * byte. `RawPort` listens and hands out a `RawPeer` for each accepted connection; a `RawPeer` can
 * also connect by itself. Received bytes pile up in the peer, and each read first drains what the
 * system holds.
 */
#include "tests/support/loopback/raw_peer.h"

#include <system_error>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/core/text.h"
#include "platform/net/url/url.h"

namespace Testing {
namespace {

int Checked(int result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

sockaddr_in Loopback(std::uint16_t port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

} // namespace

// Delegates first: once that constructor is done, the destructor runs even if the body throws, so
// a failed connect still closes the socket.
RawPeer::RawPeer(std::string_view url) : RawPeer(Checked(socket(AF_INET, SOCK_STREAM, 0))) {
    const auto address = Loopback(Platform::Net::Url::TryParse(url).value().Port);
    Checked(connect(_descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address));
}

RawPeer::~RawPeer() {
    close(_descriptor);
}

void RawPeer::Send(std::string_view bytes) const {
    // `MSG_NOSIGNAL` keeps a closed peer from ending the process with SIGPIPE.
    send(_descriptor, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
}

const std::string& RawPeer::Received() {
    std::array<char, 4096> bytes;
    ssize_t size = 0;
    while ((size = recv(_descriptor, bytes.data(), bytes.size(), MSG_DONTWAIT)) > 0)
        _received.append(bytes.data(), size);
    // Zero means an orderly close, and EAGAIN only that nothing is there yet. Other errors, such
    // as a reset, count as an end.
    if (size == 0 || errno != EAGAIN) _hasEnded = true;
    return _received;
}

bool RawPeer::HasEnded() {
    // Reads first, since the end shows only after the bytes before it are taken.
    Received();
    return _hasEnded;
}

RawPort::RawPort() : _descriptor(Checked(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0))) {
    // Port 0 lets the system choose a free one, which `getsockname` then reads back for the URL.
    auto address = Loopback(0);
    socklen_t size = sizeof address;
    Checked(bind(_descriptor, reinterpret_cast<sockaddr*>(&address), size));
    Checked(listen(_descriptor, SOMAXCONN));
    Checked(getsockname(_descriptor, reinterpret_cast<sockaddr*>(&address), &size));
    _url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
}

RawPort::~RawPort() {
    close(_descriptor);
}

std::unique_ptr<RawPeer> RawPort::Accept() const {
    const int descriptor = accept(_descriptor, nullptr, nullptr);
    return descriptor < 0 ? nullptr : std::make_unique<RawPeer>(descriptor);
}

} // namespace Testing
