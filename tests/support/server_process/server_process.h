#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/net/transport/curl_http_client.h"
#include "tests/support/server/rest_player.h"

namespace Testing {

/// The real glimora-server on free ports, as a child that ends with this object.
class ServerProcess {
public:
    /// Returns when the server has written its first line, or has ended. The options come after those that it always
    /// has.
    explicit ServerProcess(const std::filesystem::path& dataFolder, const std::vector<std::string>& options = {});
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    /// Over HTTP. A request that gets no reply throws.
    ApiConnection Connect();

    pid_t Id() const { return _id; }
    void Signal(int signal) const;
    /// What the death of its parent does.
    void CloseInput();
    /// Waits for the end, and returns the exit code: as in a shell, 128 plus the signal for one that was killed.
    int Wait();

    /// Of standard output or standard error.
    std::string FirstLine;
    /// Both outputs up to the greeting, which is the last unless the server did not start.
    std::vector<std::string> Lines;
    /// Empty when the server did not start.
    std::string ApiUrl;
    std::string HubUrl;

private:
    pid_t _id = 0;
    int _input = -1;
    int _output = -1;
    std::optional<int> _exitCode;
    Platform::Net::CurlHttpClient _http;
};

} // namespace Testing
