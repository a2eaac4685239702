/*
 * Runs a target's work and turns an outcome it must not have into a line on stderr and an abort.
 * Both wrappers leave the wording to one helper, which ends in Fail.
 */
#include "fuzz/support/outcome.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

#include <fmt/format.h>

#include "platform/core/json_reader.h"
#include "platform/core/type_name.h"

namespace Fuzz {
namespace {

[[noreturn]] void FailWithCurrentException(std::string_view expectation) {
    try {
        // Rethrows the exception being handled to learn its type, so this may be called only from
        // inside a catch block.
        throw;
    } catch (const std::exception& error) {
        Fail(fmt::format("{}, but {} came: {}", expectation, Platform::ShortTypeName(typeid(error)), error.what()));
    } catch (...) {
        Fail(fmt::format("{}, but something that is no exception was thrown", expectation));
    }
}

} // namespace

void ExpectOnlyJsonErrors(const std::function<void()>& work) {
    try {
        work();
    } catch (const Platform::JsonError&) {
    } catch (...) {
        FailWithCurrentException("Only a JsonError may be thrown");
    }
}

void ExpectNoException(const std::function<void()>& work) {
    try {
        work();
    } catch (...) {
        FailWithCurrentException("Nothing may be thrown");
    }
}

void Fail(std::string_view what) {
    // A string_view need not end in a null character, so its length is passed as the precision.
    std::fprintf(stderr, "\n==FUZZ== %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

} // namespace Fuzz
