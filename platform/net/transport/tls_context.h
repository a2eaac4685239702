#pragma once

#include <filesystem>
#include <memory>

#include "platform/net/transport/trust.h"

namespace boost::asio::ssl {
class context;
}

namespace Platform::Net {

using TlsContext = boost::asio::ssl::context;

/// Both throw `std::runtime_error`, naming the file that cannot be used.
std::shared_ptr<TlsContext> MakeClientTls(const Trust& trust);
std::shared_ptr<TlsContext> MakeServerTls(const std::filesystem::path& certificateChain,
                                          const std::filesystem::path& privateKey);

/// Where the system keeps one file for each authority. Unlike the bundle of them all, it takes no time to load.
const char* SystemAuthoritiesFolder();

} // namespace Platform::Net
