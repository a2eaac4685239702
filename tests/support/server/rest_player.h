#pragma once

#include <functional>
#include <string>

#include "platform/core/json.h"
#include "platform/net/http/http_client.h"
#include "server/server.h"
#include "shared/state/game/room_definition_model.h"
#include "shared/state/rest/response_model.h"

namespace Testing {

/// A way to a server's API. The request's URL is only its path.
using ApiConnection = std::function<Platform::Net::HttpResponse(const Platform::Net::HttpRequest& request)>;

/// Straight into a server in this process, from loopback or from the address.
ApiConnection ConnectTo(LocalServer::Server& server, bool isFromLoopback = true,
                        std::string peerAddress = "198.51.100.7");

/// A player who makes REST calls as the client does, and waits for each reply.
class RestPlayer {
public:
    using UserInfoModel = LocalServer::Shared::UserInfoModel;
    using LoginType = LocalServer::Shared::LoginType;

    /// Logs in.
    RestPlayer(ApiConnection connection, std::string accountId, LoginType type = LoginType::DeviceUniqueId);

    /// The path is the one below "/api/app/". Without a body, the method is GET.
    Platform::Net::HttpResponse Send(const std::string& path, std::optional<std::string> body = {}) const;

    /// The reply's data. Throws when the call fails.
    template <class Data>
    Data Get(const std::string& path) const {
        return Platform::Read<Data>(DataOf(Send(path)));
    }
    template <class Data, class Body>
    Data Post(const std::string& path, const Body& body) const {
        return Platform::Read<Data>(DataOf(Send(path, Platform::ToJson(body))));
    }

    /// The code with which the call is refused; empty when it succeeds.
    template <class Body>
    std::string RefusalOf(const std::string& path, const Body& body) const {
        return RefusalIn(Send(path, Platform::ToJson(body)));
    }

    /// The user as the server has it now, by logging in again.
    UserInfoModel User() { return LogIn().UserInfo.value(); }
    /// Goes on with the new token, as the client does.
    LocalServer::Shared::LoginResult LogIn();

    /// Reports a new game against the client's bot, and returns what it brought this player.
    LocalServer::Shared::GameEndPlayerModel Play(LocalServer::Shared::PlayerGameResultType outcome,
                                                 LocalServer::Shared::GameType type = {}) const;

    ApiConnection Connection;
    Platform::Guid Id;
    std::string Token;

private:
    static std::string RefusalIn(const Platform::Net::HttpResponse& response);
    static Platform::JsonReader DataOf(const Platform::Net::HttpResponse& response);

    std::string _accountId;
    LoginType _type;
};

} // namespace Testing
