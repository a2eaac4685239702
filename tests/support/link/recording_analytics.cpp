/*
 * Turns each analytics call into one `Event` and appends it to `Events`, so the list keeps the
 * order of the calls. The numbers and texts of a call become its stages, while custom attributes
 * stay apart. Tests read the list directly or as short lines.
 */
#include "tests/support/link/recording_analytics.h"

namespace Testing {
namespace {

// Formats each value on its own, so 3 becomes "3" and an empty text still takes a place.
std::vector<std::string> Texts(const auto&... values) {
    return {fmt::format("{}", values)...};
}

} // namespace

const std::string& RecordingAnalytics::Event::Attribute(std::string_view key) const {
    for (const auto& attribute : Attributes) {
        // With duplicate keys the first one wins.
        if (attribute.Key == key) return attribute.Value;
    }
    throw std::out_of_range(fmt::format("The event {} has no attribute {}.", Name, key));
}

std::vector<std::string> RecordingAnalytics::Lines() const {
    std::vector<std::string> lines;
    for (const Event& event : Events) {
        std::string& line = lines.emplace_back(event.Name);
        for (const std::string& stage : event.Stages) {
            // Skips empty stages in the line only. A visit to "Shop" with no last screen is stored
            // as {"Shop", ""} and reads "ScreenVisit Shop".
            if (!stage.empty()) line += " " + stage;
        }
    }
    return lines;
}

void RecordingAnalytics::SendScreenEvent(std::string_view opened, std::optional<std::string_view> last) {
    Events.push_back({"ScreenVisit", Texts(opened, last.value_or("")), ParentTable::SCREEN});
}

void RecordingAnalytics::SendUIClickEvent(std::string_view button, std::string_view source) {
    Events.push_back({"UIClick", Texts(button, source), ParentTable::GAMEEVENT});
}

// The attributes do not appear in `Lines`; read them through `Event::Attribute`.
void RecordingAnalytics::SendGameLogEvent(std::string_view name, int result, const CustomAttributes& attributes) {
    Events.push_back({std::string(name), Texts(result), ParentTable::GAMELOG, attributes});
}

void RecordingAnalytics::SendEconomyEvent(std::string_view source, int balance, int transaction,
                                          std::string_view type) {
    Events.push_back({"Transaction", Texts(source, balance, transaction, type), ParentTable::GAMEECONOMY});
}

// All three stages are stored even when empty, so the third is at index 2 in every special event.
void RecordingAnalytics::SendSpecialEvent(std::string_view name, const CustomAttributes& attributes,
                                          std::string_view first, std::string_view second, std::string_view third,
                                          ParentTable table) {
    Events.push_back({std::string(name), Texts(first, second, third), table, attributes});
}

} // namespace Testing
