/*
 * Wraps CLI11 so that its header is needed only here. CommandLine owns the CLI::App, which owns
 * the options; each Add binds one to a caller's variable and returns a handle that refines it. The
 * refinements have to come before Parse, which fills the variables.
 */
#include "platform/command_line/command_line.h"

#include <CLI/CLI.hpp>

namespace Platform {
namespace {

template <class Value>
CLI::Option& Added(CLI::App& program, const std::string& name, Value& value, const std::string& help) {
    return *program.add_option(name, value, help);
}

} // namespace

CommandOption& CommandOption::Shows(const std::string& valueName) {
    _option->type_name(valueName);
    return *this;
}

CommandOption& CommandOption::ShowsDefault(const std::string& text) {
    _option->default_str(text);
    return *this;
}

CommandOption& CommandOption::Needs(const CommandOption& other) {
    // This works one way only: the other option may still be given alone.
    _option->needs(other._option);
    return *this;
}

// The option's own text says what the units and the bounds are, so the help repeats neither.
CommandOption& CommandOption::WithUnits(const std::map<std::string, std::int64_t>& factors) {
    // The transform rewrites the text before it is converted. With a factor of 24 for "d", "3d"
    // becomes 72. By default CLI11 takes a number without a unit as it is.
    _option->transform(CLI::AsNumberWithUnit(factors).description(""));
    return *this;
}

CommandOption& CommandOption::InRange(std::int64_t least, std::int64_t most) {
    // CLI11 runs transforms ahead of checks, whichever was added first, so the bounds apply to the
    // number after its unit is multiplied in.
    _option->check(CLI::Range(least, most).description(""));
    return *this;
}

CommandOption::operator bool() const {
    // The count is 0 until Parse has run.
    return _option->count() > 0;
}

CommandLine::CommandLine(const std::string& description, const std::string& programName)
    : _program(std::make_unique<CLI::App>(description, programName)) {}

// Defined here because unique_ptr needs the complete CLI::App to destroy it, and the header only
// declares that class.
CommandLine::~CommandLine() = default;

void CommandLine::ShowDefaults() {
    _program->option_defaults()->always_capture_default();
}

void CommandLine::SetVersion(const std::string& text) {
    _program->set_version_flag("--version", text, "Print the version and exit");
}

CommandOption CommandLine::Add(const std::string& name, std::string& value, const std::string& help) {
    return CommandOption(Added(*_program, name, value, help));
}

CommandOption CommandLine::Add(const std::string& name, std::filesystem::path& value, const std::string& help) {
    return CommandOption(Added(*_program, name, value, help));
}

CommandOption CommandLine::Add(const std::string& name, std::optional<std::filesystem::path>& value,
                               const std::string& help) {
    // The variable stays empty unless the option is given, which tells an absent path from a given
    // one.
    return CommandOption(Added(*_program, name, value, help));
}

CommandOption CommandLine::Add(const std::string& name, std::uint16_t& value, const std::string& help) {
    return CommandOption(Added(*_program, name, value, help));
}

CommandOption CommandLine::Add(const std::string& name, std::int64_t& value, const std::string& help) {
    return CommandOption(Added(*_program, name, value, help));
}

void CommandLine::AddFlag(const std::string& name, bool& value, const std::string& help) {
    _program->add_flag(name, value, help);
}

std::optional<int> CommandLine::Parse(int argumentCount, const char* const* arguments) {
    try {
        _program->parse(argumentCount, arguments);
    } catch (const CLI::ParseError& outcome) {
        // CLI11 also throws for the help and the version. For those, exit prints the text and
        // returns 0; for a mistake it returns another code.
        return _program->exit(outcome);
    }
    return std::nullopt;
}

int CommandLine::Refuse(const std::string& mistake) {
    return _program->exit(CLI::ValidationError(mistake));
}

} // namespace Platform
