#pragma once

#include <string>

#include <gmock/gmock.h>

#include "client/app/names/event_names.h"
#include "client/framework/command/base_command.h"
#include "client/framework/persistence/i_persistence_service.h"
#include "platform/net/hub/hub_protocol.h"
#include "shared/state/hub/game_message_tag.h"
#include "tests/support/client/client_fixture.h"
#include "tests/support/net/scripted_server.h"

namespace Testing {

/// The client before a server that says what the test tells it to. Its hub accepts everyone and only listens.
class ConnectionFixture : public ClientFixture {
protected:
    ConnectionFixture() {
        Link.Network.Serve(MemoryLink::ApiUrl, Server.Endpoint());
        Link.Network.Serve(MemoryLink::HubUrl, Server.Endpoint());
        Server.Greeting = Platform::Net::EncodeHandshakeResponse();
    }

    void SetUp() override { SelectEnvironments(); }

    void ReplyWith(std::string body) {
        Server.OnRequest = [body](const auto&) { return Platform::Net::HttpResponse{.Body = body}; };
    }
    void ReplyWithData(std::string_view data) { ReplyWith(fmt::format(R"({{"data":{}}})", data)); }

    /// Runs a command for as long as one call takes, and expects it to complete.
    template <class Command>
    void Complete() {
        const auto command = Game::MakeCommand<Command>(Events());
        const auto completions = std::make_shared<int>();
        command->OnComplete.Connect(Events(), [completions](Game::BaseCommand&) { ++*completions; });
        static_cast<Game::BaseCommand&>(*command).Execute({});
        Step(2);
        EXPECT_EQ(*completions, 1);
    }

    Game::IPersistenceService& Store() { return GetService<Game::IPersistenceService>(); }

    /// The hub methods that the client has invoked on its latest connection.
    std::vector<Platform::Net::HubInvocation> Invocations() const {
        std::vector<Platform::Net::HubInvocation> invocations;
        const auto& texts = Server.Peers.back()->Texts;
        for (std::size_t index = 1; index < texts.size(); ++index) {
            const auto message = Platform::Net::DecodeHubMessage(texts[index].substr(0, texts[index].size() - 1));
            if (const auto* call = std::get_if<Platform::Net::HubInvocation>(&message)) invocations.push_back(*call);
        }
        return invocations;
    }

    /// The same, as "Ping" or, for a game message, the name of its tag.
    std::vector<std::string> Sent() const {
        std::vector<std::string> names;
        for (const auto& call : Invocations()) {
            const bool isGameMessage = call.Target == "SendGameMessage";
            names.push_back(isGameMessage ? Platform::ToString(call.Argument<Game::GameMessageTag>(0)) : call.Target);
        }
        return names;
    }

    ScriptedServer Server;
};

inline constexpr const char* TwoErrors = R"({"messages":[{"text":"A","type":2},{"text":"B","type":2}]})";

} // namespace Testing
