/*
 * Starts the built game as a child process and judges it by its output and by the files in its
 * profile. RunningGame starts it on a given profile, and ReadUntil blocks until an expected line
 * arrives. The tests cover the lock on a profile, the life of the server that the game starts,
 * damaged files and the address options. A temporary folder is declared before the game that uses
 * it, so the game is ended before the folder goes.
 */
#include <csignal>
#include <functional>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/core/file.h"
#include "platform/core/installation.h"
#include "platform/core/text.h"
#include "platform/process/child_process.h"
#include "tests/support/files/temporary_folder.h"

namespace Platform {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// The real program, without a screen or sound, with its errors among its output.
class RunningGame {
public:
    explicit RunningGame(const std::filesystem::path& profile, std::vector<std::string> arguments = {})
        : _process("/bin/sh", Command(profile, std::move(arguments))) {}
    // The signal goes out before the member _process is destroyed, so the game has been asked to
    // end by then.
    ~RunningGame() { Signal(SIGTERM); }

    void Signal(int signal) const { kill(_process.Id(), signal); }

    /// The output up to the line with the text, or else until the game and its server have both closed it.
    std::string ReadUntil(std::string_view text) {
        std::string output;
        // The minute is granted anew for each line, so a long start is fine as long as lines keep
        // coming. If the text never comes, the caller gets what was read and its own expectation
        // fails with that output.
        while (const auto line = _process.ReadLine(1min)) {
            output += *line + '\n';
            if (line->find(text) != std::string::npos) break;
        }
        return output;
    }

private:
    static std::vector<std::string> Command(const std::filesystem::path& profile, std::vector<std::string> arguments) {
        // exec replaces the shell with the game, so the process id belongs to the game and Signal
        // reaches it directly. The program's path becomes $0 and the remaining arguments $@, which
        // passes paths with spaces unharmed.
        arguments.insert(arguments.begin(), {"-c", R"(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy exec "$0" "$@" 2>&1)",
                                             ProgramFolder() / "glimora", "--profile", profile});
        return arguments;
    }

    ChildProcess _process;
};

constexpr const char* BootFinished = "Boot finished.";

void ExpectACleanBoot(RunningGame& game) {
    EXPECT_THAT(game.ReadUntil(BootFinished), testing::AllOf(HasSubstr(BootFinished), Not(HasSubstr("Error"))));
}

TEST(Program, KeepsItsProfileToItselfAndTakesItsServerAlongWhenKilled) {
    const Testing::TemporaryFolder profile;
    RunningGame first(profile.Path());
    ExpectACleanBoot(first);
    // The first game is still running here and holds the profile.
    EXPECT_THAT(RunningGame(profile.Path()).ReadUntil("in use"), HasSubstr("is in use"));

    // A server that lived on would keep its folder locked, and the next one could not start.
    first.Signal(SIGKILL);
    // This text is not expected to appear, so the call reads to the end of the output. That end
    // comes only once the server has closed it too, so the next game does not start while the old
    // server is still shutting down.
    first.ReadUntil("the end of its output");
    RunningGame next(profile.Path());
    ExpectACleanBoot(next);
}

TEST(Program, StartsNoServerWhenOneIsNamed) {
    const Testing::TemporaryFolder folder;
    // Port 0 lets the system pick free ports, so the actual addresses have to be read from the
    // server's first line.
    ChildProcess server(ProgramFolder() / "glimora-server",
                        {"--data", folder.Path() / "data", "--api-port", "0", "--hub-port", "0", "--end-with-input"});
    // With "=" turned into a space, a line of the form "word name=address name=address" splits
    // into five words, with the addresses at 2 and 4.
    const std::string greeting = ReplaceAll(server.ReadLine(1min).value(), "=", " ");
    const auto words = Split(greeting, ' ');
    const std::string api(words.at(2));
    const std::string hub(words.at(4));

    folder.Write("filed/settings.yaml", fmt::format("servers: {{Prod: {{api: '{}', hub: '{}'}}}}", api, hub));
    // Nothing useful answers at these addresses, so a clean boot shows that the command line wins
    // over the settings file.
    folder.Write("told/settings.yaml", "servers: {Prod: {api: 'http://127.0.0.1:1', hub: 'http://127.0.0.1:1'}}");
    RunningGame filed(folder.Path() / "filed");
    RunningGame told(folder.Path() / "told", {"--api", api, "--hub", hub});
    ExpectACleanBoot(filed);
    ExpectACleanBoot(told);
    // A server of the game's own would have left its folder in the profile.
    EXPECT_FALSE(exists(folder.Path() / "filed/server") || exists(folder.Path() / "told/server"));
}

// Each of these once kept the game from opening: for good, or hanging with no window and no word.
TEST(Program, OpensOnDamagedFilesOfItsProfileAndSaysWhatItSetAside) {
    const Testing::TemporaryFolder profile;
    const std::string garbage(4096, 'x');
    profile.Write("server/server.db", garbage);
    // Opening a pipe for reading blocks until someone writes to it, and here nobody does.
    ASSERT_EQ(mkfifo((profile.Path() / "preferences.json").c_str(), S_IRUSR | S_IWUSR), 0);
    RunningGame game(profile.Path());
    EXPECT_THAT(game.ReadUntil(BootFinished),
                testing::AllOf(HasSubstr((profile.Path() / "preferences.json.damaged").string()),
                               HasSubstr("set aside in " + (profile.Path() / "server/server.db.damaged").string()),
                               HasSubstr(BootFinished)));
    // The damaged database is moved as it was, not emptied or rewritten.
    EXPECT_EQ(ReadFile(profile.Path() / "server/server.db.damaged"), garbage);

    const Testing::TemporaryFolder piped;
    // The settings file is treated differently: a pipe in its place ends the start with a message
    // instead of being set aside.
    ASSERT_EQ(mkfifo((piped.Path() / "settings.yaml").c_str(), S_IRUSR | S_IWUSR), 0);
    EXPECT_THAT(
        RunningGame(piped.Path()).ReadUntil("settings.yaml"),
        HasSubstr("glimora: Cannot read " + (piped.Path() / "settings.yaml").string() + ": it is not a regular file"));
}

// Whatever stands in place of a file that the game keeps for itself is set aside, and the game plays on a new one. A
// pipe would hold the start before the window opens, a device would be read without end, and a folder cannot be
// replaced.
TEST(Program, OpensWhateverStandsInPlaceOfTheFilesThatItKeepsAndSaysWhatItSetAside) {
    const std::vector<std::string> files{"device-id",        "preferences.json",    "notifications.json", "lock",
                                         "server/server.db", "server/secrets.json", "server/lock"};
    using Make = std::function<void(const std::filesystem::path&)>;
    // A failed ASSERT_EQ leaves only the lambda, not the test. The folder has another inside it,
    // so it cannot be removed as an empty one.
    const std::vector<std::pair<std::string, Make>> kinds{
        {"a pipe", [](const auto& file) { ASSERT_EQ(mkfifo(file.c_str(), S_IRUSR | S_IWUSR), 0); }},
        {"a folder", [](const auto& file) { std::filesystem::create_directories(file / "inside"); }},
        {"a device", [](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); }}};
    for (const auto& [kind, make] : kinds) {
        const Testing::TemporaryFolder profile;
        // Three of the files lie in this folder, and neither mkfifo nor a symbolic link creates a
        // missing parent.
        std::filesystem::create_directories(profile.Path() / "server");
        for (const auto& file : files) make(profile.Path() / file);
        RunningGame game(profile.Path());
        const std::string output = game.ReadUntil(BootFinished);
        EXPECT_THAT(output, HasSubstr(BootFinished)) << kind;
        for (const auto& file : files) {
            const auto aside = (profile.Path() / file).string() + ".damaged";
            EXPECT_THAT(output, HasSubstr(aside)) << kind;
            // symlink_status looks at the link itself, so the device case checks the moved link
            // and does not follow it to /dev/zero.
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(aside))) << kind << ": " << file;
        }
    }

    const Testing::TemporaryFolder profile;
    // Here a plain file has the name of the folder that the server needs.
    profile.Write("server", "no folder");
    RunningGame game(profile.Path());
    EXPECT_THAT(game.ReadUntil(BootFinished),
                AllOf(HasSubstr((profile.Path() / "server.damaged").string()), HasSubstr(BootFinished)));
    EXPECT_EQ(ReadFile(profile.Path() / "server.damaged"), "no folder");
}

TEST(Program, RefusesAnAddressThatItCannotUse) {
    const Testing::TemporaryFolder profile;
    EXPECT_THAT(RunningGame(profile.Path(), {"--api", "http://a.test"}).ReadUntil("--hub"),
                HasSubstr("requires --hub"));
    EXPECT_THAT(RunningGame(profile.Path(), {"--api", "a.test", "--hub", "http://a.test"}).ReadUntil("address"),
                HasSubstr("the api address must look like"));
}

} // namespace
} // namespace Platform
