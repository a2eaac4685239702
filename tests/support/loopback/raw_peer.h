#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Testing {

/// A TCP connection over loopback that sends any bytes, and reads only when asked. It never waits.
class RawPeer {
public:
    /// Connects to the URL's port.
    explicit RawPeer(std::string_view url);
    explicit RawPeer(int descriptor) : _descriptor(descriptor) {}
    ~RawPeer();
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    /// What does not fit into the system's buffer is lost.
    void Send(std::string_view bytes) const;
    /// Everything received so far.
    const std::string& Received();
    /// Whether the other side has closed.
    bool HasEnded();

private:
    int _descriptor;
    std::string _received;
    bool _hasEnded = false;
};

/// A free loopback port, for a server that misbehaves.
class RawPort {
public:
    RawPort();
    ~RawPort();
    RawPort(const RawPort&) = delete;
    RawPort& operator=(const RawPort&) = delete;

    const std::string& Url() const { return _url; }
    /// Null when nobody is waiting.
    std::unique_ptr<RawPeer> Accept() const;

private:
    int _descriptor;
    std::string _url;
};

} // namespace Testing
