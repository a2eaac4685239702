/*
 * Checks what the engine keeps in its profile folder, the preferences and the device id, across
 * restarts, cut-off writes and damaged files. ShutDown ends the fixture's engine and the next
 * GetEngine starts another on the same folder, so a value read after it has come from disk. Files
 * planted by a test must therefore be in place before the first call that starts an engine. Errors
 * logged along the way are collected with TakeErrors.
 */
#include "platform/engine/device/device.h"

#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>

#include "platform/core/file.h"
#include "platform/core/guid.h"
#include "platform/engine/device/preference_store.h"
#include "platform/engine/device/visual_random.h"
#include "tests/support/engine/engine_fixture.h"

namespace Platform::Engine {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

class ProfileTest : public Testing::EngineFixture {
protected:
    // The folder has to be set before the first GetEngine, which starts the engine from Settings.
    // The member _folder already exists when this body runs.
    ProfileTest() { Settings.ProfileFolder = _folder.Path() / "profile"; }

    PreferenceStore& Preferences() { return GetEngine().Preferences(); }
    std::filesystem::path File(const char* name) const { return Settings.ProfileFolder.value() / name; }

    Testing::TemporaryFolder _folder;
};

TEST_F(ProfileTest, PreferencesKeepTheirTypesAndTheDeviceItsIdAcrossRuns) {
    const std::string id = GetEngine().GetDevice().UniqueId;
    Preferences().SetString("Name", "Şığ \"x\"\n");
    Preferences().SetInt("Volume", 1);
    // The later call replaces the value together with its type, so after the restart GetInt falls
    // back to its default 7 even though the stored 1 is a whole number.
    Preferences().SetFloat("Volume", 1);
    Preferences().SetInt("Gone", 2);
    Step();
    Preferences().DeleteKey("Gone");
    ShutDown();

    EXPECT_EQ(GetEngine().GetDevice().UniqueId, id);
    EXPECT_EQ(Preferences().GetString("Name"), "Şığ \"x\"\n");
    EXPECT_EQ(Preferences().GetFloat("Volume"), 1);
    EXPECT_EQ(Preferences().GetInt("Volume", 7), 7);
    EXPECT_FALSE(Preferences().HasKey("Gone"));
}

TEST_F(ProfileTest, ChangesReachTheDiskWithoutAnOrderlyShutdown) {
    // A second engine on the same folder sees what is on disk, not what the fixture's running
    // engine holds in memory.
    const auto stored = [this] { return Engine(Settings).Preferences().GetInt("Gold"); };
    // Two rounds show that saving goes on after the first write; each change has to be stored
    // within 1.1 s.
    for (const int gold : {1, 2}) {
        Preferences().SetInt("Gold", gold);
        StepSeconds(1.1f);
        EXPECT_EQ(stored(), gold);
    }
    Preferences().SetInt("Gold", 3);
    // No frame runs after the change, so going to the background must itself write the file.
    GetEngine().SetInBackground(true);
    EXPECT_EQ(stored(), 3);
}

/// Lets no file grow past a size, so that a longer write stops in the middle, as it would when the power went.
class FileSizeLimit {
public:
    // By default SIGXFSZ ends the process when a write passes the limit. With the signal ignored
    // the write fails with an error instead, which the code under test can handle. The member
    // keeps the previous handler.
    explicit FileSizeLimit(rlim_t bytes) : _ignoredSignal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_before);
        // Only the soft limit is lowered. The hard limit stays as it was, because an ordinary
        // process could not raise it again in the destructor.
        const rlimit limit{bytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes back before the signal handler, so that no write can meet the low limit
        // while the signal is deadly again.
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _ignoredSignal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit _before{};
    void (*_ignoredSignal)(int);
};

TEST_F(ProfileTest, AWriteThatWasCutOffLosesNothingStoredBefore) {
    Preferences().SetInt("Gold", 5);
    ShutDown();
    Preferences().SetString("Story", std::string(100'000, 'x'));
    {
        // The limit holds for the whole process, so the block confines it to this one save:
        // 100,000 characters cannot fit into 512 bytes.
        const FileSizeLimit limit(512);
        GetEngine().SetInBackground(true);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("preferences.json")));
    EXPECT_EQ(Engine(Settings).Preferences().GetInt("Gold"), 5);
}

TEST_F(ProfileTest, AFailedWriteIsLoggedOnceAndTriedAgain) {
    Preferences().SetInt("Gold", 5);
    // A directory under this name makes the save fail, and it goes on failing until the directory
    // is removed.
    std::filesystem::create_directory(File("preferences.json.new"));
    // Three seconds leave time for several attempts, since a change is otherwise saved within 1.1
    // s, yet a single error is expected.
    StepSeconds(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("preferences.json")));
    std::filesystem::remove(File("preferences.json.new"));
    ShutDown();
    EXPECT_EQ(Preferences().GetInt("Gold"), 5);
}

TEST_F(ProfileTest, DamagedFilesAreNeverOverwritten) {
    _folder.Write("profile/preferences.json", "{broken");
    Preferences().SetInt("Gold", 5);
    ShutDown();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("preferences.json.damaged")));
    EXPECT_EQ(ReadFile(File("preferences.json.damaged")), "{broken");

    // Unlike broken preferences, an id file with unreadable text stops the start, so that the
    // player's id is not silently replaced.
    _folder.Write("profile/device-id", "nonsense");
    EXPECT_THROW(GetEngine(), std::runtime_error);
}

// A file that holds no text never held an id, which it would lose: like a pipe in its place, it is set aside and the
// game starts as a new player, who is told.
TEST_F(ProfileTest, ADeviceIdFileWithNoTextIsSetAsideForANewId) {
    _folder.Write("profile/device-id", " \n");
    const std::string id = GetEngine().GetDevice().UniqueId;
    EXPECT_TRUE(Platform::Guid::TryParse(id).has_value());
    EXPECT_EQ(ReadFile(File("device-id.damaged")), " \n");
    EXPECT_THAT(GetEngine().GetDevice().SetAside,
                ElementsAre(Field(&Platform::SetAsideFile::Reason, HasSubstr("holds nothing"))));
    // The restart shows that the replacement id was itself stored, not made up anew for each run.
    ShutDown();
    EXPECT_EQ(GetEngine().GetDevice().UniqueId, id);
}

// A pipe would hold the start before the window opens, and an endless file would fill the memory.
TEST_F(ProfileTest, APipeOrAnOverlongFileInPlaceOfThePreferencesIsSetAsideForDefaults) {
    // The engine has not started yet, so nothing has made the profile folder, and mkfifo needs it.
    std::filesystem::create_directories(File(""));
    // A failed ASSERT_EQ leaves this lambda only; the test would carry on and fail at the checks
    // after it.
    const auto makePipe = [this] { ASSERT_EQ(mkfifo(File("preferences.json").c_str(), S_IRUSR | S_IWUSR), 0); };
    const auto makeLong = [this] {
        _folder.Write("profile/preferences.json", "");
        // One byte over the limit of 64 * 1024 * 1024 = 67108864. Resizing sets the length without
        // the test having to build that much text.
        std::filesystem::resize_file(File("preferences.json"), PreferenceStore::MaxFileSize + 1);
    };
    for (const auto& [make, reason] : {std::pair<std::function<void()>, const char*>{makePipe, "not a regular file"},
                                       {makeLong, "the file is longer than 67108864 bytes"}}) {
        make();
        EXPECT_EQ(Preferences().GetInt("Gold", 7), 7) << reason;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(reason)));
        EXPECT_TRUE(std::filesystem::exists(File("preferences.json.damaged")));

        Preferences().SetInt("Gold", 5);
        ShutDown();
        EXPECT_EQ(Preferences().GetInt("Gold"), 5) << reason;
        // The check above started a new engine. It has to end, and its file has to go, before the
        // next round can plant its own file and be read at start.
        ShutDown();
        std::filesystem::remove(File("preferences.json"));
    }
}

TEST(VisualRandom, CoversItsRangeWithoutReachingTheEnd) {
    VisualRandom random(1);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        seen.insert(random.Range(-1, 2));
        EXPECT_THAT(random.Value(), testing::AllOf(testing::Ge(0), testing::Lt(1)));
    }
    // The upper bound is excluded, so Range(-1, 2) yields -1, 0 and 1. The set is sorted, which
    // makes the order here certain. An empty range, as below, returns its start.
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
    EXPECT_EQ(random.Range(4, 4), 4);
}

} // namespace
} // namespace Platform::Engine
