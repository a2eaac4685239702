/*
 * Starts the server binary as a child process and talks to it through two pipes and HTTP. The
 * constructor keeps one end of each pipe, reads the child's output up to its greeting and takes
 * both addresses from that line. Connect then sends requests to the first address. The exit code
 * is stored once the child has been waited for, and from then on no signal goes out to its id.
 */
#include "tests/support/server_process/server_process.h"

#include <csignal>
#include <system_error>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/text.h"

namespace Testing {
namespace {

using namespace Platform::Net;

struct Pipe {
    int ReadEnd;
    int WriteEnd;
};

Pipe OpenPipe() {
    int ends[2];
    // Close-on-exec keeps the parent's ends out of the child. With a copy of its own input's write
    // end, the child would never see that input end.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "Cannot open a pipe");
    return {ends[0], ends[1]};
}

pid_t Spawn(std::vector<std::string> words, int input, int output) {
    std::vector<char*> arguments;
    // The arguments point into the words, which therefore must stay unchanged until the spawn. The
    // list ends with a null pointer.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 lack the close-on-exec flag, so just these three streams survive in
    // the child.
    posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
    pid_t id = 0;
    const int error = posix_spawn(&id, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error and need not set errno.
    if (error) throw std::system_error(error, std::generic_category(), "Cannot start " + words.front());
    return id;
}

} // namespace

ServerProcess::ServerProcess(const std::filesystem::path& dataFolder, const std::vector<std::string>& options) {
    const Pipe input = OpenPipe();
    const Pipe output = OpenPipe();
    _input = input.WriteEnd;
    _output = output.ReadEnd;
    std::vector<std::string> command{Platform::ProgramFolder() / "glimora-server",
                                     "--data",
                                     dataFolder,
                                     "--api-port",
                                     "0",
                                     "--hub-port",
                                     "0",
                                     "--end-with-input"};
    command.insert(command.end(), options.begin(), options.end());
    _id = Spawn(std::move(command), input.ReadEnd, output.WriteEnd);
    // While the parent held the write end of the output, a read would not report the end of a
    // server that died.
    close(input.ReadEnd);
    close(output.WriteEnd);

    // Up to the greeting, or to the end of a server that did not start.
    for (std::string line; !line.starts_with("listening ");) {
        line.clear();
        char next = 0;
        while (read(_output, &next, 1) == 1 && next != '\n') line += next;
        // Nothing read and no line break means the output has ended. A last line without a break
        // is still kept, and the next round returns here with the addresses empty.
        if (next != '\n' && line.empty()) return;
        Lines.push_back(line);
        if (FirstLine.empty()) FirstLine = line;
    }
    const auto words = Platform::Split(Lines.back(), ' ');
    // The second and third words have the form name=value; "a=b" gives "b".
    ApiUrl = Platform::Split(words.at(1), '=').at(1);
    HubUrl = Platform::Split(words.at(2), '=').at(1);
}

ServerProcess::~ServerProcess() {
    // The order matters: Wait would block on a server that still runs.
    Signal(SIGKILL);
    Wait();
    CloseInput();
    close(_output);
}

ApiConnection ServerProcess::Connect() {
    // The function refers to this object, which must outlive it. Request addresses are paths, put
    // after the server's own.
    return [this](HttpRequest request) {
        request.Url = ApiUrl + request.Url;
        std::optional<HttpResult> result;
        const HttpCall call = _http.Send(std::move(request), [&](HttpResult ended) { result = std::move(ended); });
        // The callback fills the result during a poll, so the call waits in this thread until
        // then.
        for (; !result; std::this_thread::yield()) _http.Poll();
        if (result->Failure) throw std::runtime_error(std::string(Describe(*result->Failure)));
        return result->Response;
    };
}

void ServerProcess::Signal(int signal) const {
    // After the wait the system may give the id to another process.
    if (!_exitCode) kill(_id, signal);
}

void ServerProcess::CloseInput() {
    if (_input >= 0) close(std::exchange(_input, -1));
}

int ServerProcess::Wait() {
    constexpr int FirstSignalCode = 128;
    if (!_exitCode) {
        int status = 0;
        waitpid(_id, &status, 0);
        // SIGKILL is 9, so a killed server gives 128 + 9 = 137.
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : FirstSignalCode + WTERMSIG(status);
    }
    return *_exitCode;
}

} // namespace Testing
