/*
 * Runs one picture request for a waiting task: the constructor prepares it, suspending sends it,
 * and the callback keeps the sprite and resumes the task. A failed request is logged and leaves
 * the sprite empty, so the waiting code has no error to catch.
 */
#include "client/net/pictures/picture_download.h"

#include "platform/engine/engine.h"

namespace Game::Network {
namespace {

constexpr TimeSpan LongestDownload = 3s;
constexpr std::string_view AvatarShape = "shapes/circle";

} // namespace

PictureDownload::PictureDownload(const IServiceLayer& client, std::string url, std::string spriteName)
    : _client(client),
      _request{.Url = std::move(url), .Timeout = LongestDownload},
      _spriteName(std::move(spriteName)) {}

void PictureDownload::await_suspend(Task::Coroutine coroutine) {
    auto& engine = coroutine.promise().GetEngine();
    _call = engine.Get<Net::IHttpClient>().Send(_request, [this, &engine, resume = Resumer(coroutine)](auto result) {
        // Must come before any use of `this`: the download usually lives in the waiting task's
        // frame and may be gone with it.
        if (!resume.IsWanted()) return;
        try {
            _picture = Read(result, engine.Get<SpriteLibrary>());
        } catch (const std::exception& error) {
            _client.LogError(error.what());
        }
        // Outside the try block, so a failure resumes the task as well.
        resume();
    });
}

Sprite PictureDownload::Read(const Net::HttpResult& result, SpriteLibrary& sprites) const {
    // Both throws end in the callback's catch; a 404, for example, is logged as "HTTP status 404".
    if (result.Failure) throw std::runtime_error(std::string(Net::Describe(*result.Failure)));
    if (!result.IsSuccess()) throw std::runtime_error(fmt::format("HTTP status {}", result.Response.Status));
    return sprites.CutOut(sprites.FromImage(_spriteName, result.Response.Body), sprites.Get(AvatarShape));
}

} // namespace Game::Network
