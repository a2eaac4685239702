/*
 * Runs a program with a pipe to its standard input and another from its standard output. The
 * constructor keeps the parent's end of each, and its copies of the child's ends close when it
 * returns, so the output can reach its end once the child has gone. Nothing is ever written to the
 * input: closing it is how the destructor asks the child to finish.
 */
#include "platform/process/child_process.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>

namespace Platform {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto LongestEnding = 3s;
constexpr auto EndingPollInterval = 2ms;

struct Pipe {
    Pipe() {
        std::array<int, 2> ends{};
        // Only the copies that `Spawn` makes with dup2 outlast the exec. Otherwise the child would
        // hold the write end of its own input and never see that input end.
        if (pipe2(ends.data(), O_CLOEXEC) != 0)
            throw std::system_error(errno, std::generic_category(), "Cannot make a pipe");
        ReadEnd = Descriptor(ends[0]);
        WriteEnd = Descriptor(ends[1]);
    }

    Descriptor ReadEnd;
    Descriptor WriteEnd;
};

// `posix_spawn` does not search PATH, and it returns its error instead of setting `errno`. The
// pointers in `words` lead into `command`, which lives until the call is over.
pid_t Spawn(std::vector<std::string> command, const Descriptor& input, const Descriptor& output) {
    std::vector<char*> words;
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input.Number(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output.Number(), STDOUT_FILENO);
    pid_t id = 0;
    const int failure = posix_spawn(&id, words.front(), &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    if (failure != 0) throw std::system_error(failure, std::generic_category(), "Cannot start " + command.front());
    return id;
}

bool BecomesReadable(const Descriptor& source, Clock::time_point deadline) {
    for (auto now = Clock::now(); now < deadline; now = Clock::now()) {
        pollfd wanted{.fd = source.Number(), .events = POLLIN};
        // Rounding up matters: a remaining 0.4 ms cut to 0 would make `poll` return at once and
        // the loop spin.
        const auto patience = std::chrono::ceil<std::chrono::milliseconds>(deadline - now);
        if (poll(&wanted, 1, static_cast<int>(patience.count())) > 0) return true;
    }
    return false;
}

} // namespace

ChildProcess::ChildProcess(const std::filesystem::path& program, std::vector<std::string> arguments) {
    Pipe input;
    Pipe output;
    arguments.insert(arguments.begin(), program.string());
    _id = Spawn(std::move(arguments), input.ReadEnd, output.WriteEnd);
    _input = std::move(input.WriteEnd);
    _output = std::move(output.ReadEnd);
}

ChildProcess::~ChildProcess() {
    _input = {};
    const auto deadline = Clock::now() + LongestEnding;
    // Zero means that the child still runs. After a kill the loop goes on until `waitpid` has
    // collected the child, so that no zombie stays behind.
    while (waitpid(_id, nullptr, WNOHANG) == 0) {
        if (Clock::now() > deadline) kill(_id, SIGKILL);
        std::this_thread::sleep_for(EndingPollInterval);
    }
}

// The deadline covers the whole line, not each byte. Reading single bytes leaves whatever follows
// the newline in the pipe for the next call.
std::optional<std::string> ChildProcess::ReadLine(std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    std::string line;
    char letter = 0;
    while (BecomesReadable(_output, deadline) && read(_output.Number(), &letter, 1) == 1) {
        if (letter == '\n') return line;
        line += letter;
    }
    return std::nullopt;
}

} // namespace Platform
