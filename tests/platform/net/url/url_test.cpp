/*
 * Pins down how addresses and queries are read and written: what is normalised, what is refused,
 * and what survives a round trip.
 */
#include "platform/net/url/url.h"

#include <gmock/gmock.h>

#include "platform/net/url/query.h"

namespace Platform::Net {
namespace {

TEST(Url, IsTakenApart) {
    // The host is put in lower case, a missing port follows from the scheme (80 or 443), and the
    // fragment is dropped. A missing path becomes "/", even in front of a query.
    const std::tuple<const char*, bool, const char*, const char*> cases[] = {
        {"http://Example.test", false, "example.test:80", "/"},
        {"HTTPS://a.test/x/y?k=v#part", true, "a.test:443", "/x/y?k=v"},
        {"wss://127.0.0.1:44371?next=http://b:1/", true, "127.0.0.1:44371", "/?next=http://b:1/"},
        {"ws://[::1]/hub?", false, "[::1]:80", "/hub?"},
        {"http://[::1]:8", false, "[::1]:8", "/"},
    };
    for (const auto& [text, isSecure, authority, target] : cases) {
        const auto url = Url::TryParse(text).value();
        EXPECT_EQ(std::tuple(url.IsSecure, url.Authority(), url.Target), std::tuple(isSecure, authority, target));
    }
}

TEST(Url, RefusesWhatCouldMislead) {
    // Among these are 65536, one above the highest port, and line breaks that could add a header
    // to a request.
    for (const auto* text : {"", "a.test", "file:///etc/passwd", "http://", "http://:80", "http://a:", "http://a:65536",
                             "http://user@a.test", "http://a.test\\@b", "http://a/x\r\nHost: b", "http://a/x y",
                             "http://::1", "http://[", "http://[]"}) {
        EXPECT_FALSE(Url::TryParse(text)) << text;
    }
}

TEST(Query, KeepsOrderAndEveryCharacter) {
    const QueryPairs pairs{{"z", "a&b=c +%"}, {"ç", ""}, {"z", "-._~"}};
    // A space is written as %20 and a plus as %2B, because a bare plus is read back as a space.
    EXPECT_EQ(EncodeQuery(pairs), "z=a%26b%3Dc%20%2B%25&%C3%A7=&z=-._~");
    EXPECT_EQ(DecodeQuery(EncodeQuery(pairs)), pairs);
    // The key occurs twice, and the first value wins.
    EXPECT_EQ(FindValue(pairs, "z"), "a&b=c +%");
    EXPECT_EQ(FindValue(pairs, "Z"), std::nullopt);
}

TEST(Query, ReadsSloppyText) {
    // Empty parts are skipped, only the first "=" divides, and broken escapes stay as they are.
    EXPECT_EQ(DecodeQuery("&a&b=1+2=3&c=%zz%-1%4"), (QueryPairs{{"a", ""}, {"b", "1 2=3"}, {"c", "%zz%-1%4"}}));
}

} // namespace
} // namespace Platform::Net
