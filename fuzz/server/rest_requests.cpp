// What a client sends the local server's API. The input is a request in the shape of HTTP:
//
//     POST /api/app/boosters/buy-booster-with-gold?query
//     Header: value
//
//     {"boosterType": 2, "count": 1}
//
// Without an Authorization header the request carries the token of a player who has logged in. A reply with status
// 500 means that the server's logic threw what it should not have, and every reply of the API must be an envelope
// that the client can read.
//
// One server serves every input, and what a request stores is rolled back after it: each begins with the same data.

#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/support/input.h"
#include "fuzz/support/outcome.h"
#include "fuzz/support/server/fuzzed_server.h"
#include "platform/core/json.h"
#include "shared/state/rest/response_model.h"

namespace {

using namespace Platform;
using namespace Platform::Net;

IncomingRequest RequestOf(std::string_view input) {
    IncomingRequest request{.IsFromLoopback = true};
    const auto start = Fuzz::TakeLine(input);
    const auto space = start.find(' ');
    request.Method = std::string(start.substr(0, space));
    request.SetTarget(space == std::string_view::npos ? "" : start.substr(space + 1));
    for (auto line = Fuzz::TakeLine(input); !line.empty(); line = Fuzz::TakeLine(input)) {
        const auto colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        request.Headers.Set(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    request.Body = std::string(input);
    return request;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fuzz::FuzzedServer world;
    IncomingRequest request = RequestOf(Fuzz::TextOf(data, size));
    if (!request.Headers.Find("Authorization")) request.Headers.Set("Authorization", "Bearer " + *world.Player.Token);

    const Sqlite::Transaction undone(world.Server.Database);
    const HttpResponse reply = world.Server.ApiEndpoint().Answer(request);

    if (request.Path.starts_with("/api/app/")) {
        Fuzz::ExpectNoException([&] { FromJson<LocalServer::Shared::BaseResponseModel>(reply.Body); });
    }
    return 0;
}
