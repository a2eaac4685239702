/*
 * Keeps the player's picture in the preferences as Base64 text and brings it back as a sprite.
 * Storing decodes the downloaded bytes, encodes them as PNG and saves them with a cleaned address.
 * Loading reverses the encoding, cuts the picture to the avatar shape and hands it to the shared
 * login container. Both report a picture that cannot be decoded as a warning and a false result,
 * not as an exception.
 */
#include "client/services/facebook/profile_picture.h"

#include "client/app/data/social_login_variables_container.h"
#include "client/framework/persistence/i_persistence_service.h"
#include "client/services/facebook/facebook_service.h"
#include "platform/core/text.h"
#include "platform/crypto/encoding.h"
#include "platform/engine/engine.h"
#include "platform/engine/render/sprite_library.h"
#include "platform/net/url/query.h"

namespace Game::Facebook {
namespace {

constexpr std::string_view SpriteName = "facebookProfilePic";
constexpr std::string_view AvatarShape = "shapes/circle";
constexpr std::string_view TokenKey = "access_token";

} // namespace

std::string AddressWithoutToken(std::string_view url) {
    const std::size_t question = url.find('?');
    if (question == std::string_view::npos) return std::string(url);

    // The length stops the query before any fragment: in "h/p?a=1#x" the question mark is at 3 and
    // the hash at 7, so 7 - 3 - 1 = 3 characters, "a=1". Without a hash the length is huge, and
    // substr clamps it to the end.
    const std::string_view query = url.substr(question + 1, url.find('#', question) - question - 1);
    for (const auto& [key, value] : Net::DecodeQuery(query)) {
        // One token drops the whole query, along with its other keys and any fragment:
        // "h/p?w=9&access_token=T" becomes "h/p".
        if (EqualsIgnoringAsciiCase(key, TokenKey)) return std::string(url.substr(0, question));
    }
    return std::string(url);
}

bool StoreProfilePicture(const IServiceLayer& client, std::string_view imageBytes, std::string_view url) {
    auto& sprites = client.GetOwner().GetEngine().Get<SpriteLibrary>();
    std::string png;
    try {
        // Decoding comes before both saves, so bytes that throw here leave the stored picture and
        // address as they were.
        png = sprites.ToPng(sprites.FromImage(std::string(SpriteName), imageBytes));
    } catch (const std::exception& error) {
        client.GetOwner().GetEngine().Log().Warning(
            fmt::format("The profile picture cannot be read: {}", error.what()));
        return false;
    }
    auto& preferences = client.GetService<IPersistenceService>();
    preferences.SaveData(ProfilePictureKey, Crypto::ToBase64(png));
    preferences.SaveData(ProfilePictureUrlKey, AddressWithoutToken(url));
    return true;
}

bool LoadStoredProfilePicture(const IServiceLayer& client) {
    const auto png = Crypto::FromBase64(client.GetService<IPersistenceService>().GetString(ProfilePictureKey));
    if (!png || png->empty()) return false;

    auto& sprites = client.GetOwner().GetEngine().Get<SpriteLibrary>();
    try {
        // The circle is cut on loading only; the stored PNG is the uncut picture.
        const Sprite picture =
            sprites.CutOut(sprites.FromImage(std::string(SpriteName), *png), sprites.Get(AvatarShape));
        Containers::SocialLoginVariablesContainer::Instance(client.GetOwner().GetEngine())
            .SetFacebookProfilePicture(picture);
        return true;
    } catch (const std::exception& error) {
        client.GetOwner().GetEngine().Log().Warning(
            fmt::format("The stored profile picture cannot be read: {}", error.what()));
        return false;
    }
}

} // namespace Game::Facebook
