#pragma once

#include <functional>
#include <string_view>

/// What a fuzz target may see happen. Anything else ends the run, so that the fuzzer keeps the input.
namespace Fuzz {

/// Runs the work, for which a `JsonError` is a valid outcome: the reader has refused the input, as it says it does.
void ExpectOnlyJsonErrors(const std::function<void()>& work);

/// Runs work that must throw nothing at all.
void ExpectNoException(const std::function<void()>& work);

/// Reports a fault in the code under test and ends the run.
[[noreturn]] void Fail(std::string_view what);

} // namespace Fuzz
