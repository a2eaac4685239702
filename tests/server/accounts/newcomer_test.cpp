#include "server/accounts/newcomer.h"

#include <set>

#include <gmock/gmock.h>

#include "platform/core/installation.h"
#include "platform/core/yaml.h"
#include "server/chance.h"

namespace LocalServer {
namespace {

TEST(Newcomer, DrawsNumbersFromTheOneThatTheCatalogChecks) {
    const auto newcomer = Platform::LoadYaml<Newcomer>(Platform::AssetsFolder() / "server/newcomer.yaml");
    Chance chance(7);
    std::set<int> numbers;
    for (int draw = 0; draw < 2000; ++draw) {
        const std::string name = newcomer.DrawName(chance);
        numbers.insert(std::stoi(name.substr(name.find_first_of("0123456789"))));
    }
    EXPECT_EQ(*numbers.begin(), Newcomer::LowestNumber);
    EXPECT_EQ(*numbers.rbegin(), Newcomer::HighestNumber);
}

} // namespace
} // namespace LocalServer
