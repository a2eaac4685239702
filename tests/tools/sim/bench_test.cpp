#include "tools/sim/bench/bench.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace GlimoraSim {
namespace {

// If this fails, the rules play differently, and clients that are already out there would fall out of step. Where that
// is intended, take the new signature from `glimora-sim bench --games 20`.
TEST(Bench, TheRulesKeepTheirSignature) {
    EXPECT_EQ(fmt::format("{:016x}", RunBench(20).Signature), "24ca91ede53803ff");
}

} // namespace
} // namespace GlimoraSim
