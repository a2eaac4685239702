/*
 * Drives CommandLine through whole command lines and checks what a program would see: the exit
 * code, the bound variables and the text on the two output streams. Options are bound to local
 * variables first, then ParseWith runs Parse with both streams captured, and only after that are
 * the variables compared. An empty exit code means that the program should go on, zero that it has
 * finished well, and any other number that the arguments were refused.
 */
#include "platform/command_line/command_line.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

using testing::HasSubstr;

struct Parsed {
    std::optional<int> ExitCode;
    std::string Output;
    std::string Errors;
};

// Takes the program by reference, so one program can be parsed several times, and the arguments by
// value, so the inserted name stays out of the caller's list.
Parsed ParseWith(CommandLine& program, std::vector<const char*> arguments) {
    // Parse takes a count and an array as main does, so the first element must be the program's
    // name and not an argument.
    arguments.insert(arguments.begin(), "program");
    // Both captures must begin before Parse and be fetched after it. GoogleTest allows one capture
    // of a stream at a time, so leaving one open would break the next call.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Parsed parsed{program.Parse(static_cast<int>(arguments.size()), arguments.data())};
    parsed.Output = testing::internal::GetCapturedStdout();
    parsed.Errors = testing::internal::GetCapturedStderr();
    return parsed;
}

TEST(CommandLine, WritesEachOptionToItsVariableAndLeavesTheOthers) {
    CommandLine program("A test.", "program");
    std::string name = "unnamed";
    std::filesystem::path file;
    std::optional<std::filesystem::path> folder;
    std::optional<std::filesystem::path> untouched;
    std::uint16_t port = 1;
    std::int64_t count = 2;
    bool isOn = false;
    bool isOff = false;
    program.Add("--name", name, "");
    program.Add("--file", file, "");
    program.Add("--folder", folder, "");
    program.Add("--other-folder", untouched, "");
    program.Add("--port", port, "");
    // Kept to show that an option converts to false when its argument was not given, while its
    // variable keeps the value 2.
    const auto countOption = program.Add("--count", count, "");
    program.AddFlag("--on", isOn, "");
    program.AddFlag("--off", isOff, "");

    // Mixes both ways to give a value, a separate argument and the form with an equals sign. The
    // order differs from that of the Add calls, and 65535 is the largest value that the port's
    // type holds.
    const auto parsed = ParseWith(program, {"--folder", "a b", "--file=c/d", "--port", "65535", "--on", "--name", "x"});
    EXPECT_EQ(parsed.ExitCode, std::nullopt);
    EXPECT_EQ(name, "x");
    EXPECT_EQ(file, "c/d");
    EXPECT_EQ(folder, "a b");
    EXPECT_EQ(untouched, std::nullopt);
    EXPECT_EQ(port, 65535);
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(countOption);
    EXPECT_TRUE(isOn);
    EXPECT_FALSE(isOff);
}

TEST(CommandLine, ReadsUnitsAndRefusesWhatLiesOutOfRange) {
    const std::map<std::string, std::int64_t> units{{"s", 1}, {"m", 60}, {"d", 86400}};
    const struct {
        const char* Text;
        std::optional<std::int64_t> Value;
    } cases[] = {{"90", 90},          {"2m", 120},          {"3d", 259200},       {"1000d", std::nullopt},
                 {"0", std::nullopt}, {"5y", std::nullopt}, {"-1", std::nullopt}, {"", std::nullopt}};
    for (const auto& example : cases) {
        SCOPED_TRACE(example.Text);
        CommandLine program("A test.", "program");
        std::int64_t seconds = 7;
        // The range holds for the value after its unit is applied: 3d gives 3 * 86400 = 259200 and
        // passes, while 1000d gives 86400000 and exceeds 8640000.
        program.Add("--time", seconds, "").WithUnits(units).InRange(1, 100 * 86400);
        const auto parsed = ParseWith(program, {"--time", example.Text});
        if (example.Value) {
            EXPECT_EQ(parsed.ExitCode, std::nullopt);
            EXPECT_EQ(seconds, *example.Value);
        } else {
            // A refusal needs a code that is present and not zero, since zero is what help gives.
            EXPECT_THAT(parsed.ExitCode, testing::Optional(testing::Ne(0)));
            EXPECT_THAT(parsed.Errors, HasSubstr("--time"));
        }
    }
}

TEST(CommandLine, RefusesAnOptionWithoutTheOneThatItNeeds) {
    // Builds a new program for each call, so options given in one call can't count in the next.
    const auto parse = [](std::vector<const char*> arguments) {
        CommandLine program("A test.", "program");
        std::string key;
        std::string lock;
        auto keyOption = program.Add("--key", key, "");
        auto lockOption = program.Add("--lock", lock, "");
        // The need is stated in both directions, which leaves two valid cases: both options or
        // neither.
        keyOption.Needs(lockOption);
        lockOption.Needs(keyOption);
        auto parsed = ParseWith(program, std::move(arguments));
        // The options are turned into a plain bool here, while the program that they belong to
        // still exists.
        return std::pair(parsed, bool(keyOption) && bool(lockOption));
    };
    const auto [both, hasBoth] = parse({"--key", "a", "--lock", "b"});
    EXPECT_EQ(both.ExitCode, std::nullopt);
    EXPECT_TRUE(hasBoth);
    EXPECT_EQ(parse({}).first.ExitCode, std::nullopt);

    const auto refused = parse({"--lock", "b"}).first;
    EXPECT_NE(refused.ExitCode.value_or(0), 0);
    EXPECT_THAT(refused.Errors, HasSubstr("--lock requires --key"));
}

TEST(CommandLine, HelpVersionAndTheProgramsOwnMistakes) {
    CommandLine program("Does a test.", "program");
    program.SetVersion("Program 1.2.3");
    program.ShowDefaults();
    std::uint16_t port = 44313;
    std::filesystem::path file;
    program.Add("--port", port, "The port").Shows("N");
    // The empty default hides the one that ShowDefaults would add, so the help has only spaces
    // between FILE and the description.
    program.Add("--file", file, "A file").Shows("FILE").ShowsDefault("");

    const auto help = ParseWith(program, {"--help"});
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_THAT(help.Output, HasSubstr("Does a test."));
    EXPECT_THAT(help.Output, HasSubstr("--port N=44313"));
    EXPECT_THAT(help.Output, testing::ContainsRegex("--file FILE +A file"));

    const auto version = ParseWith(program, {"--version"});
    EXPECT_EQ(version.ExitCode, 0);
    EXPECT_THAT(version.Output, HasSubstr("Program 1.2.3"));

    // With value_or(0), a missing exit code fails this check just as a zero does.
    EXPECT_NE(ParseWith(program, {"--unknown"}).ExitCode.value_or(0), 0);

    testing::internal::CaptureStderr();
    EXPECT_NE(program.Refuse("The port is taken."), 0);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("The port is taken."));
}

} // namespace
} // namespace Platform
