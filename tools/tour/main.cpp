#include <cstdlib>

#include <CLI/CLI.hpp>

#include "platform/core/lists.h"
#include "tools/tour/areas.h"

namespace {

using namespace Game::Touring;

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
    Platform::AppendMissing(errors, tour.End());

    for (const std::string& error : errors) fmt::print(stderr, "glimora-tour: {}: {}\n", area.Name, error);
    return errors.empty();
}

int Run(int argumentCount, char** arguments) {
    TourOptions options;
    std::pair size{options.Size.Width, options.Size.Height};
    const auto allAreas = Platform::Transformed(Areas, [](const Area& area) { return std::string(area.Name); });
    std::vector<std::string> areas = allAreas;

    CLI::App program("Plays Glimora without a window, and saves a picture of each screen.", "glimora-tour");
    program.add_option("DIR", options.Folder, "The folder for the pictures")->required();
    program.add_option("--language", options.Language, "The language of the device")
        ->check(CLI::IsMember({"en", "tr"}))
        ->capture_default_str();
    program.add_option("--size", size, "The size of the pictures, as in 720x1280")
        ->delimiter('x')
        ->check(CLI::Range(SmallestSide, LargestSide));
    program.add_option("--area", areas, "Visit only these")->delimiter(',')->check(CLI::IsMember(allAreas));
    try {
        program.parse(argumentCount, arguments);
    } catch (const CLI::ParseError& outcome) {
        return program.exit(outcome) == EXIT_SUCCESS ? EXIT_SUCCESS : BadInput;
    }
    options.Size = {size.first, size.second};
    std::filesystem::create_directories(options.Folder);

    bool hasSucceeded = true;
    for (const Area& area : Areas) {
        if (Platform::Contains(areas, area.Name) && !Visit(area, options)) hasSucceeded = false;
    }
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
