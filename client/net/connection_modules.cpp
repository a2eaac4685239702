#include "client/net/connection_modules.h"

#include "client/framework/persistence/crypto_util.h"
#include "platform/crypto/digest.h"
#include "platform/engine/device/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/scene_tree.h"

namespace Game::Network {
namespace {

/// So every profile has a key of its own, which is neither built in nor written down.
std::string DeriveFromDevice(const Device& device, std::string_view purpose, std::size_t length) {
    return Crypto::Sha256Hex(fmt::format("{}:{}", purpose, device.UniqueId)).substr(0, length);
}

} // namespace

void ProvideConnectionModules(Engine& engine, const ClientSettings& settings, Transports transports) {
    const Device& device = engine.GetDevice();
    engine.Add<ClientSettings>(settings);
    engine.Add<CryptoUtil>(settings.TokenKey.value_or(DeriveFromDevice(device, "token key", CryptoUtil::KeyLength)),
                           settings.TokenIv.value_or(DeriveFromDevice(device, "token iv", CryptoUtil::IvLength)));

    engine.Provide(transports.Http);
    engine.Provide(transports.Sockets);
    engine.Provide(transports.Reachability);
    // Read again after the drawing: a reply that came in meanwhile is then answered in the next frame.
    for (const Phase phase : {Phase::Network, Phase::BetweenFrames})
        engine.EachFrame(phase, engine.Scenes(), [&http = transports.Http] { http.Poll(); });
}

} // namespace Game::Network
