#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace CLI {
class App;
class Option;
} // namespace CLI

namespace Platform {

/// An option that a `CommandLine` has declared. The command line owns it; this is a handle on it.
class CommandOption {
public:
    /// How the help names its value, such as "DIR".
    CommandOption& Shows(const std::string& valueName);
    /// What the help gives as its default, in place of the variable's value.
    CommandOption& ShowsDefault(const std::string& text);
    /// The command line is wrong when it gives this option without the other.
    CommandOption& Needs(const CommandOption& other);
    /// Reads a number followed by one of these units, such as "3d", as the number times the unit's factor.
    CommandOption& WithUnits(const std::map<std::string, std::int64_t>& factors);
    /// The command line is wrong when the number lies outside these bounds, which are part of it.
    CommandOption& InRange(std::int64_t least, std::int64_t most);

    /// Whether the command line gave it.
    explicit operator bool() const;

private:
    friend class CommandLine;
    explicit CommandOption(CLI::Option& option) : _option(&option) {}

    CLI::Option* _option;
};

/// A program's options, and its help and version.
///
/// Each option writes to its variable, which has to live until `Parse` has returned.
class CommandLine {
public:
    CommandLine(const std::string& description, const std::string& programName);
    CommandLine(const CommandLine&) = delete;
    ~CommandLine();

    /// From now on, the help gives each new option's default, which is the value that its variable has.
    void ShowDefaults();
    /// "--version" prints this.
    void SetVersion(const std::string& text);

    CommandOption Add(const std::string& name, std::string& value, const std::string& help);
    CommandOption Add(const std::string& name, std::filesystem::path& value, const std::string& help);
    CommandOption Add(const std::string& name, std::optional<std::filesystem::path>& value, const std::string& help);
    CommandOption Add(const std::string& name, std::uint16_t& value, const std::string& help);
    CommandOption Add(const std::string& name, std::int64_t& value, const std::string& help);
    /// Sets the value when the command line gives the flag.
    void AddFlag(const std::string& name, bool& value, const std::string& help);

    /// None when the program is to go on. Otherwise the help, the version or the mistake has been printed, and this is
    /// the code to exit with.
    std::optional<int> Parse(int argumentCount, const char* const* arguments);
    /// Prints a mistake that the program found in what was parsed, as `Parse` prints its own, and returns the code to
    /// exit with.
    int Refuse(const std::string& mistake);

private:
    std::unique_ptr<CLI::App> _program;
};

} // namespace Platform
