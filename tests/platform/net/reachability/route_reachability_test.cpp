/*
 * Checks how a route to a host is classed, using addresses whose answer does not depend on the
 * network the tests run in. Check may have no answer yet, so a helper asks until it gets one.
 */
#include "platform/net/reachability/route_reachability.h"

#include <thread>

#include <gmock/gmock.h>

namespace Platform::Net {
namespace {

NetworkReachability ReachabilityOf(std::string host) {
    RouteReachability route(std::move(host));
    // There is no time limit: a Check that never answers would hang the test.
    for (;; std::this_thread::yield()) {
        if (const auto result = route.Check()) return *result;
    }
}

TEST(RouteReachability, ThisMachineNeedsNeitherANetworkNorAServer) {
    // A numeric address needs no name lookup, so the very first Check must answer.
    EXPECT_EQ(RouteReachability("127.0.0.1").Check(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(ReachabilityOf("localhost"), NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST(RouteReachability, AHostWithoutAnAddressOrARouteIsNotReachable) {
    EXPECT_EQ(ReachabilityOf(""), NetworkReachability::NotReachable);
    EXPECT_EQ(ReachabilityOf("255.255.255.255"), NetworkReachability::NotReachable);
}

} // namespace
} // namespace Platform::Net
