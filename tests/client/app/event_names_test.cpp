#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/app/game_namespace.h"
#include "platform/core/installation.h"

namespace Game {
namespace {

using Names = std::set<std::string>;

/// Fired for whoever may want to know, and heard by nothing in the game.
const Names HeardByNothing = {
    "BullseyeModeStarted", "RivalPlayerBoosterUsed", "RivalPlayerBoosterCanceled",
    // The connection check waits on the hub's state, since a hub that is closed already fires nothing.
    "SocketDisconnected", "SocketClosedWithError", "StepCompleted", "StageCompleted", "StepUnlocked",
    "NotificationPermissionDenied"};

/// Bound or heard, and fired by nothing in the game: they are there for the debug panel, a test or a later caller.
const Names FiredByNothing = {"OpenStartupScreen",
                              "BoosterUnlocked",
                              "OpenRewardRevealScreen",
                              "StopMusic",
                              "MuteMusic",
                              "CompleteStep",
                              "OpenLogoutFromFacebookDialog",
                              "RequestFacebookUserName",
                              "RequestLocalNotificationAuthorization",
                              "ScheduleLocalNotification"};

/// Named for the payload that their future listeners expect, and neither fired nor heard.
const Names NeitherFiredNorHeard = {"WinnersWheelProgressChanged", "CustomTextFeedbackReceived"};

/// The calls that hand a name on to be fired, and those that listen to it. A row of a table, such as the hub's
/// messages, fires too; a REST call's reply event is heard by whoever asks the call.
const std::set<std::string, std::less<>> Firing = {"Fire", "CreateDelayedEvent", "AnnounceTechnicalWin", "{"};
const std::set<std::string, std::less<>> Hearing = {"Subscribe", "NextEvent", "Bind"};
constexpr std::string_view BothEnds = "CallWithEventHandle";

std::filesystem::path SourceFolder() {
    // The build tree's assets lead back to the source tree.
    return Platform::AssetsFolder().parent_path();
}

std::string Read(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

/// The name of the call, or the opening brace, whose argument begins at `at`.
std::string EnclosingCall(const std::string& text, std::size_t at) {
    int depth = 0;
    for (std::size_t index = at; index-- > 0;) {
        const char letter = text[index];
        if (letter == ')' || letter == '}' || letter == ']') ++depth;
        if (letter == ';' && depth == 0) return ";";
        if (letter != '(' && letter != '{' && letter != '[') continue;
        if (depth-- > 0) continue;
        if (letter != '(') return std::string(1, letter);
        std::size_t end = text.find_last_not_of(" \n", index - 1);
        if (text[end] == '>') end = text.rfind('<', end) - 1; // Bind<Command>(
        const std::size_t begin =
            text.find_last_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_", end);
        return text.substr(begin + 1, end - begin);
    }
    return {};
}

struct Ends {
    bool Fired = false;
    bool Heard = false;
};

TEST(EventNames, EveryFiredNameIsHeardAndEveryHeardNameIsFired) {
    const auto folder = SourceFolder();
    const std::string catalogue = Read(folder / "client/app/names/event_names.h");
    std::map<std::string, Ends> events;
    const std::regex constant(R"(std::string_view (\w+) = ")");
    for (std::sregex_iterator found(catalogue.begin(), catalogue.end(), constant), end; found != end; ++found) {
        events[(*found)[1]];
    }
    ASSERT_GT(events.size(), 100);

    const std::regex use(R"(EventNames::(\w+))");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / "client")) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        const std::string text = Read(entry.path());
        for (std::sregex_iterator found(text.begin(), text.end(), use), end; found != end; ++found) {
            const auto event = events.find((*found)[1]);
            if (event == events.end()) continue;
            const std::string call = EnclosingCall(text, found->position());
            event->second.Fired |= Firing.contains(call) || call == BothEnds;
            event->second.Heard |= Hearing.contains(call) || call == BothEnds;
        }
    }

    for (const Names* listed : {&HeardByNothing, &FiredByNothing, &NeitherFiredNorHeard}) {
        for (const auto& name : *listed) EXPECT_TRUE(events.contains(name)) << name << " is not in the catalogue.";
    }
    for (const auto& [name, ends] : events) {
        const bool isSilent = NeitherFiredNorHeard.contains(name);
        EXPECT_TRUE(ends.Heard || isSilent || HeardByNothing.contains(name)) << name << " is heard by nothing.";
        EXPECT_TRUE(ends.Fired || isSilent || FiredByNothing.contains(name)) << name << " is fired by nothing.";
    }
}

} // namespace
} // namespace Game
