#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/core/descriptor.h"

namespace Platform {

/// A program that runs beside this one, and shares its standard error.
///
/// The child's standard input stays open and silent for as long as this object exists. A child that ends with its
/// input therefore ends with its parent, even when that is killed.
class ChildProcess {
public:
    /// No shell sees the arguments. Throws `std::system_error` when the program cannot be started.
    ChildProcess(const std::filesystem::path& program, std::vector<std::string> arguments);
    ChildProcess(const ChildProcess&) = delete;

    /// Closes the child's input and waits for its end. One that takes longer than a few seconds is killed.
    ~ChildProcess();

    pid_t Id() const { return _id; }

    /// The next line of its standard output; none when that has closed, or the time has run out.
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout);

private:
    pid_t _id = 0;
    Descriptor _input;
    Descriptor _output;
};

} // namespace Platform
