#pragma once

namespace ZQ::Tessaro::Shared {}
namespace ZQ::Tessaro::SharedSimulation {}

namespace LocalServer {

namespace Shared = ZQ::Tessaro::Shared;
namespace Simulation = ZQ::Tessaro::SharedSimulation;

} // namespace LocalServer
