#pragma once

namespace ZQ::Tessaro::Shared {}

namespace LocalServer {

namespace Shared = ZQ::Tessaro::Shared;

} // namespace LocalServer
