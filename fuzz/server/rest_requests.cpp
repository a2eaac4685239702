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

#include "fuzz/support/outcome.h"
#include "platform/core/json.h"
#include "server/server.h"
#include "shared/state/account/login_models.h"
#include "shared/state/rest/response_model.h"

namespace {

using namespace Platform;
using namespace Platform::Net;

constexpr std::string_view CreditingSecret = "the crediting secret";

std::string_view TakeLine(std::string_view& text) {
    const auto end = text.find('\n');
    auto line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

IncomingRequest RequestOf(std::string_view input) {
    IncomingRequest request{.IsFromLoopback = true};
    const auto start = TakeLine(input);
    const auto space = start.find(' ');
    request.Method = std::string(start.substr(0, space));
    request.SetTarget(space == std::string_view::npos ? "" : start.substr(space + 1));
    for (auto line = TakeLine(input); !line.empty(); line = TakeLine(input)) {
        const auto colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        request.Headers.Set(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    request.Body = std::string(input);
    return request;
}

/// The token of a player who has logged in, as the client's first call gets it.
std::string LogIn(LocalServer::Server& server) {
    IncomingRequest login{.Method = "POST", .Path = "/api/app/account/loginOrRegister-v3", .IsFromLoopback = true};
    login.Body = ToJson(LocalServer::Shared::AccountModel{
        .UserName = "ada", .LoginType = LocalServer::Shared::LoginType::DeviceUniqueId, .AccountId = "device-of-ada"});
    const auto reply = server.ApiEndpoint().Answer(login);
    const auto result = FromJson<LocalServer::Shared::ResponseModel<LocalServer::Shared::LoginResult>>(reply.Body);
    return result.Data.value().Token.value();
}

/// A server on its own clock, with one player logged in.
struct World {
    World() : Token(LogIn(Server)) {}

    ManualClock Clock{DateTime::Parse("2026-03-01T12:00:00Z")};
    LocalServer::Server Server{
        Clock, {.CreditingSecret = std::string(CreditingSecret), .Seed = 1, .OnError = [](std::string_view error) {
                    Fuzz::Fail(fmt::format("The server's logic threw: {}", error));
                }}};
    const std::string Token;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    IncomingRequest request = RequestOf(Fuzz::TextOf(data, size));
    if (!request.Headers.Find("Authorization")) request.Headers.Set("Authorization", "Bearer " + world.Token);

    const Sqlite::Transaction undone(world.Server.Database);
    const HttpResponse reply = world.Server.ApiEndpoint().Answer(request);

    if (request.Path.starts_with("/api/app/")) {
        Fuzz::ExpectNoException([&] { FromJson<LocalServer::Shared::BaseResponseModel>(reply.Body); });
    }
    return 0;
}
