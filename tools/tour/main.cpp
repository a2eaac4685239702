/*
 * Reads the command line, starts one child process for each chosen area and waits for them. A
 * child plays its area on a Tour of its own, prints its errors itself and hands back nothing but
 * an exit status. The parent joins these into its own status: success only if every visit
 * succeeded.
 */
#include <cerrno>
#include <cstdlib>
#include <map>
#include <system_error>

#include <CLI/CLI.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/lists.h"
#include "tools/tour/areas.h"

namespace {

using namespace Game::Touring;

// Differs from EXIT_FAILURE, so a caller can tell a wrong command line from a failed visit.
constexpr int BadInput = 2;
constexpr int SmallestSide = 100;
constexpr int LargestSide = 8192;

/// Answers whether every stop was reached, and nothing logged an error on the way.
bool Visit(const Area& area, const TourOptions& options) {
    Tour tour(options);
    std::vector<std::string> errors;
    try {
        area.Visit(tour);
    } catch (const std::exception& error) {
        errors.emplace_back(error.what());
    }
    // End is called even after the area threw, so its errors are reported as well.
    Platform::AppendMissing(errors, tour.End());

    for (const std::string& error : errors) fmt::print(stderr, "glimora-tour: {}: {}\n", area.Name, error);
    return errors.empty();
}

/// Visits the area in a process of its own, so that all go side by side and a crash ends only one.
pid_t StartVisit(const Area& area, const TourOptions& options) {
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "Cannot start a visit");
    // The child has to leave here. If it returned, it would carry on with the loop in Run and
    // start visits of its own.
    if (child == 0) std::exit(Visit(area, options) ? EXIT_SUCCESS : EXIT_FAILURE);
    return child;
}

bool AwaitVisit(pid_t child, std::string_view areaName) {
    int status = 0;
    if (waitpid(child, &status, 0) < 0) throw std::system_error(errno, std::generic_category(), "Lost a visit");
    // A child ended by a signal could not print its own errors, so the parent names the signal.
    if (WIFSIGNALED(status)) fmt::print(stderr, "glimora-tour: {}: Ended by signal {}.\n", areaName, WTERMSIG(status));
    return status == 0;
}

int Run(int argumentCount, char** arguments) {
    TourOptions options;
    std::pair size{options.Size.Width, options.Size.Height};
    const auto allAreas = Platform::Transformed(Areas, [](const Area& area) { return std::string(area.Name); });
    // Stays as it is without --area; otherwise the parser replaces it.
    std::vector<std::string> areas = allAreas;

    CLI::App program("Plays Glimora without a window, and saves a picture of each screen.", "glimora-tour");
    program.add_option("DIR", options.Folder, "The folder for the pictures")->required();
    program.add_option("--language", options.Language, "The language of the device")
        ->check(CLI::IsMember({"en", "tr"}))
        ->capture_default_str();
    // The parser splits the pair at the x, so 720x1280 becomes 720 and 1280, and checks the range
    // of each side.
    program.add_option("--size", size, "The size of the pictures, as in 720x1280")
        ->delimiter('x')
        ->check(CLI::Range(SmallestSide, LargestSide));
    program.add_option("--area", areas, "Visit only these")->delimiter(',')->check(CLI::IsMember(allAreas));
    try {
        program.parse(argumentCount, arguments);
    } catch (const CLI::ParseError& outcome) {
        // A call for help also arrives as a ParseError, but with a successful exit code.
        return program.exit(outcome) == EXIT_SUCCESS ? EXIT_SUCCESS : BadInput;
    }
    options.Size = {size.first, size.second};
    // Done before the first fork, so each child finds the folder.
    std::filesystem::create_directories(options.Folder);

    std::map<pid_t, std::string_view> visits;
    // Goes through the table and not the given names, so a name given twice starts one visit.
    for (const Area& area : Areas) {
        if (Platform::Contains(areas, area.Name)) visits.emplace(StartVisit(area, options), area.Name);
    }
    bool hasSucceeded = true;
    // &= does not short-circuit, so the remaining children are still awaited after one has failed.
    for (const auto& [child, areaName] : visits) hasSucceeded &= AwaitVisit(child, areaName);
    return hasSucceeded ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argumentCount, char** arguments) {
    try {
        return Run(argumentCount, arguments);
    } catch (const std::exception& error) {
        fmt::print(stderr, "glimora-tour: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
