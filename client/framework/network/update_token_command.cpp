/*
 * Encrypts the token from the event, saves the result under the `TOKEN` key and then notifies the
 * network service.
 */
#include "client/framework/network/update_token_command.h"

#include "client/framework/network/i_network_service.h"
#include "client/framework/network/network_events.h"
#include "client/framework/persistence/crypto_util.h"
#include "client/framework/persistence/framework_persistence_keys.h"
#include "client/framework/persistence/i_persistence_service.h"
#include "platform/engine/engine.h"

namespace Com::Orbelin::Framework {

void UpdateTokenCommand::Execute(const Payload& event) {
    const std::string encrypted = GetEngine().Get<CryptoUtil>().Encrypt(event.As<UpdateTokenEvent>().Token);
    GetService<IPersistenceService>().SaveData(FrameworkPersistenceKeys::TOKEN, encrypted);
    // Must stay last: a notification before `SaveData` would announce a token that has not been
    // handed over for saving yet.
    GetService<INetworkService>().TokenUpdated();
}

} // namespace Com::Orbelin::Framework
