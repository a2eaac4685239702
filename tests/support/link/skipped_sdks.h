#pragma once

#include "client/app/names/event_names.h"
#include "client/services/sdk/i_sdk_service.h"
#include "tests/support/probe/client_probe.h"

namespace Testing {

/// Stands behind `ISdkService` and starts nothing, so a client has no worker threads and delivers no batches.
class SkippedSdks final : public Game::Sdk::ISdkService {
public:
    explicit SkippedSdks(ClientProbe& client) : _client(client) {}

private:
    void InitializeSdks() override {
        _client.Fire(Game::EventNames::SdkServiceInitialized, Game::Sdk::SdkServiceInitFinishedEvent{});
    }

    ClientProbe& _client;
};

} // namespace Testing
