#pragma once

#include <string>

#include "client/app/game_namespace.h"
#include "client/framework/locator/service_layer.h"
#include "platform/engine/render/sprite_library.h"
#include "platform/engine/task/task.h"
#include "platform/net/http/http_client.h"

namespace Game::Network {

/// Fetches a profile picture and cuts it round: `PictureDownload download(*this, url, name); co_await download`.
///
/// The address is a stranger's, so only http and https are fetched, without the login's token, and only for a few
/// seconds. Any other address gives an empty sprite at once; a failure is logged and gives one too.
class PictureDownload {
public:
    PictureDownload(const IServiceLayer& client, std::string url, std::string spriteName);

    bool await_ready() const { return !_request.IsWellFormed(); }
    void await_suspend(Task::Coroutine coroutine);
    Sprite await_resume() const { return _picture; }

private:
    Sprite Read(const Net::HttpResult& result, SpriteLibrary& sprites) const;

    const IServiceLayer& _client;
    Net::HttpRequest _request;
    std::string _spriteName;
    Net::HttpCall _call;
    Sprite _picture;
};

} // namespace Game::Network
