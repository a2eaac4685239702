/*
 * Turns REST calls into requests on a connection and unwraps the replies. The constructor logs in,
 * and the token it stores goes out with each later `Send` until another login replaces it. Typed
 * replies pass through `DataOf`, which relies on `RefusalIn` to tell a refusal from success.
 */
#include "tests/support/server/rest_player.h"

namespace Testing {

using namespace Platform::Net;
using namespace ZQ::Tessaro::Shared;

ApiConnection ConnectTo(LocalServer::Server& server, bool isFromLoopback, std::string peerAddress) {
    if (isFromLoopback) peerAddress = "127.0.0.1";
    // The server is captured by reference and must outlive the connection, while the address is
    // copied.
    return [&server, isFromLoopback, peerAddress](const HttpRequest& request) {
        IncomingRequest incoming{.Method = request.Method,
                                 .Headers = request.Headers,
                                 .Body = request.Body,
                                 .IsFromLoopback = isFromLoopback,
                                 .PeerAddress = peerAddress};
        incoming.SetTarget(request.Url);
        return server.ApiEndpoint().Answer(incoming);
    };
}

RestPlayer::RestPlayer(ApiConnection connection, std::string accountId, LoginType type)
    : Connection(std::move(connection)), _accountId(std::move(accountId)), _type(type) {
    // Logging in already sends through `Connection` and reads the account's fields, so they must
    // be set first. The token is still empty in this call.
    Id = LogIn().UserId;
}

HttpResponse RestPlayer::Send(const std::string& path, std::optional<std::string> body) const {
    return Connection({.Method = body ? "POST" : "GET",
                       .Url = "/api/app/" + path + "?",
                       .Headers = {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + Token}},
                       .Body = body.value_or("")});
}

LoginResult RestPlayer::LogIn() {
    LoginResult login =
        Post<LoginResult>("account/loginOrRegister-v3",
                          AccountModel{.UserName = _accountId, .LoginType = _type, .AccountId = _accountId});
    Token = login.Token.value();
    return login;
}

GameEndPlayerModel RestPlayer::Play(PlayerGameResultType outcome, GameType type) const {
    RoomDefinitionModel room{.RoomId = Platform::Guid::NewGuid(), .GameType = type};
    // A draw leaves the winner untouched, a win names this player, and any other outcome assigns a
    // default id.
    if (outcome != PlayerGameResultType::Draw)
        room.WinnerUserId = outcome == PlayerGameResultType::Win ? Id : Platform::Guid{};
    return Post<RoomDefinitionModel>("game/game-end", room).GameEndResult.value().Players.value().at(0);
}

std::string RestPlayer::RefusalIn(const HttpResponse& response) {
    // A refusal comes inside a reply with status Ok. Any other status throws, even when the caller
    // only asked for the refusal's code.
    if (response.Status != HttpStatus::Ok)
        throw std::runtime_error(fmt::format("Status {}: {}", response.Status, response.Body));
    const auto envelope = Platform::FromJson<BaseResponseModel>(response.Body);
    return envelope.Success() ? "" : envelope.Messages.value().at(0).Code.value();
}

Platform::JsonReader RestPlayer::DataOf(const HttpResponse& response) {
    if (!RefusalIn(response).empty()) throw std::runtime_error("Refused: " + response.Body);
    return Platform::JsonReader(Platform::ParseJson(response.Body)).Member("data");
}

} // namespace Testing
