/*
 * Builds a server on a manual clock and logs one player in through the same endpoint that requests
 * go to. Construction runs in the order of the members: the clock, the server that uses it, then
 * the login.
 */
#include "fuzz/support/server/fuzzed_server.h"

#include "fuzz/support/outcome.h"
#include "platform/core/json.h"
#include "shared/state/rest/response_model.h"

namespace Fuzz {
namespace {

using namespace LocalServer::Shared;

/// As the client's first call does.
LoginResult LogIn(LocalServer::Server& server) {
    Platform::Net::IncomingRequest login{
        .Method = "POST", .Path = "/api/app/account/loginOrRegister-v3", .IsFromLoopback = true};
    login.Body = Platform::ToJson(
        AccountModel{.UserName = "ada", .LoginType = LoginType::DeviceUniqueId, .AccountId = "device-of-ada"});
    // An answer without data makes value() throw, so no FuzzedServer exists without a logged-in
    // player.
    return Platform::FromJson<ResponseModel<LoginResult>>(server.ApiEndpoint().Answer(login).Body).Data.value();
}

} // namespace

FuzzedServer::FuzzedServer(std::function<bool(std::string_view failure)> isExpected)
    : Server(Clock, {.CreditingSecret = CreditingSecret,
                     .Seed = 1,
                     .OnError =
                         [isExpected = std::move(isExpected)](std::string_view failure) {
                             // With an empty filter, each reported failure ends the run.
                             if (!isExpected || !isExpected(failure))
                                 Fail(fmt::format("The server reports a failure: {}", failure));
                         }}),
      Player(LogIn(Server)) {}

} // namespace Fuzz
