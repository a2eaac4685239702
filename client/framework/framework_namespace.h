#pragma once

#include <chrono>

namespace Platform::Engine {
class Engine;
}

/// The frame of the client. It is written in the vocabulary of the platform, so that needs no qualifier here.
namespace Com::Orbelin::Framework {
using namespace Platform;
using namespace Platform::Engine;
using namespace std::chrono_literals;
using Platform::Engine::Engine;
} // namespace Com::Orbelin::Framework
