#pragma once

#include <cstdlib>
#include <string>

namespace Testing {

/// How often to repeat a long journey: a few times, unless the environment variable asks for another number.
inline int Repetitions(const char* variable, int usually) {
    const char* asked = std::getenv(variable);
    return asked ? std::stoi(asked) : usually;
}

} // namespace Testing
