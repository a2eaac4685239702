#pragma once

#include "client/framework/framework_namespace.h"

namespace ZQ::Tessaro::Shared {}

/// The game's client. It is written in the vocabulary of the platform, the framework and the shared records, so those
/// need no qualifier in any of its areas.
namespace Game {
using namespace Com::Orbelin::Framework;
using namespace ZQ::Tessaro::Shared;
using Platform::Engine::Engine;
} // namespace Game
