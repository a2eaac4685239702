#include "server/accounts/newcomer.h"

#include <set>

#include <gmock/gmock.h>

#include "platform/core/installation.h"
#include "platform/core/yaml.h"
#include "server/chance.h"

namespace LocalServer {
namespace {

// The catalog checks each name with the lowest number: a longer number could make a name that is not fit to be shown.
TEST(Newcomer, DrawsOnlyNumbersAsLongAsTheOneThatTheCatalogChecks) {
    const auto newcomer = Platform::LoadYaml<Newcomer>(Platform::AssetsFolder() / "server/newcomer.yaml");
    const std::size_t checkedLength = std::to_string(Newcomer::LowestNumber).size();
    Chance chance(7);
    std::set<int> numbers;
    for (int draw = 0; draw < 2000; ++draw) {
        const std::string name = newcomer.DrawName(chance);
        const std::string number = name.substr(name.find_first_of("0123456789"));
        ASSERT_EQ(number.size(), checkedLength) << name;
        numbers.insert(std::stoi(number));
    }
    // Every number of that length is drawn.
    EXPECT_EQ(numbers.size(), Newcomer::HighestNumber - Newcomer::LowestNumber + 1);
}

} // namespace
} // namespace LocalServer
