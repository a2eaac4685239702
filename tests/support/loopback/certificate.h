#pragma once

#include <string>

#include "platform/net/transport/listener.h"
#include "tests/support/files/temporary_folder.h"

namespace Testing {

/// Writes a new self-signed certificate for a name such as "DNS:localhost" or "IP:127.0.0.1". A client that is given
/// it as an authority trusts it.
Platform::Net::TlsFiles MakeCertificate(const TemporaryFolder& folder, const std::string& name);

} // namespace Testing
