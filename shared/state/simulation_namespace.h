#pragma once

namespace ZQ::Tessaro::Shared {}

/// The rules of a match. They are written in the vocabulary of the shared records, so those need no qualifier here.
namespace ZQ::Tessaro::SharedSimulation {
using namespace Shared;
}
