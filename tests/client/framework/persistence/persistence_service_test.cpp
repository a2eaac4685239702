/*
 * Saves values under string keys and reads them back through the typed getters, checking the
 * stored form, the default for an absent key and the handling of text that does not parse as the
 * requested object.
 */
#include "client/framework/persistence/i_persistence_service.h"
#include "tests/support/framework/framework_fixture.h"

namespace Com::Orbelin::Framework {
namespace {

ENUMERATION(Tongue, Turkish = 186);

struct Activity {
    RECORD(Activity);
    FIELD(int, Games);
};

class Persistence : public Testing::FrameworkFixture {
protected:
    IPersistenceService& Store() { return GetService<IPersistenceService>(); }
};

TEST_F(Persistence, EachValueIsStoredAsItsOwnType) {
    Store().SaveData("Text", "hello");
    Store().SaveData("Flag", true);
    Store().SaveData("Volume", 0.5f);
    Store().SaveData("Language", Tongue::Turkish);
    Store().SaveData("List", std::vector<Activity>{{3}});

    EXPECT_EQ(Store().GetString("Text"), "hello");
    EXPECT_EQ(Store().GetInt("Flag"), 1);
    EXPECT_EQ(Store().GetFloat("Volume"), 0.5f);
    // An enumeration value is kept as the text of its number, so GetString gives "186" while
    // GetInt finds no integer and gives 0.
    EXPECT_EQ(Store().GetString("Language"), "186");
    EXPECT_EQ(Store().GetInt("Language"), 0);
    EXPECT_EQ(Store().GetObject<Tongue>("Language"), Tongue::Turkish);
    EXPECT_EQ(Store().GetObject("List", std::vector<Activity>()).at(0).Games, 3);
}

TEST_F(Persistence, AMissingKeyGivesTheDefault) {
    Store().SaveData("Flag", false);
    Store().SaveData("Games", 2);
    EXPECT_FALSE(Store().GetBool("Flag", true));

    Store().DeleteData("Flag");
    EXPECT_TRUE(Store().GetBool("Flag", true));
    EXPECT_TRUE(Store().HasKey("Games"));
    EXPECT_FALSE(Store().GetObject<Activity>("Flag"));
    EXPECT_EQ(Store().GetObject("Flag", Activity{7}).Games, 7);

    Store().DeleteAll();
    EXPECT_FALSE(Store().HasKey("Games"));
}

TEST_F(Persistence, ADamagedObjectIsLoggedAndCountsAsMissing) {
    // In turn: an unclosed object, text in an integer field, an array in place of an object, and a
    // byte that is not valid UTF-8. The first must give 7, not the 3 that was readable before the
    // damage.
    for (const char* damaged : {R"({"Games": 3)", R"({"Games": "many"})", "[1]", "\xff"}) {
        Store().SaveData("Activity", damaged);
        EXPECT_EQ(Store().GetObject("Activity", Activity{7}).Games, 7) << damaged;
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("\"Activity\" is damaged")));
    }
}

} // namespace
} // namespace Com::Orbelin::Framework
