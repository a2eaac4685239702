/*
 * Writes entries to the console streams, and hands the engine's entries to its sink under a lock.
 */
#include "platform/engine/device/log.h"

#include <cstdio>
#include <exception>

#include <fmt/format.h>

namespace Platform::Engine {

void WriteToConsole(Severity severity, std::string_view text) {
    std::FILE* stream = severity == Severity::Error ? stderr : stdout;
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

void EngineLog::Write(Severity severity, std::string_view text) {
    // Held while the sink runs, so the sink must not write to this log itself.
    const std::scoped_lock lock(_mutex);
    _sink(severity, text);
}

void EngineLog::CurrentException(std::string_view where) {
    try {
        // Throwing again recovers the exception's type; with none being handled, this would end
        // the program.
        throw;
    } catch (const std::exception& exception) {
        Error(fmt::format("Exception in {}: {}", where, exception.what()));
    } catch (...) {
        Error(fmt::format("Exception of an unknown kind in {}.", where));
    }
}

} // namespace Platform::Engine
