/*
 * Runs the network service against an in-memory network whose scripted server echoes request
 * bodies, and checks requests, events, failures, tokens and masking. A call goes out through
 * ApiCall, the network is polled once per frame, and the reply comes back to the test as an event
 * that Watch collects. An environment must be registered and selected before the first call, which
 * Select does. Tests alter the server's answer or the network's result to provoke errors, then
 * read what was fired and what was logged.
 */
#include <gmock/gmock.h>

#include "client/framework/event/framework_event_names.h"
#include "client/framework/network/i_network_service.h"
#include "client/framework/network/network_events.h"
#include "client/framework/network/rest_call.h"
#include "client/framework/network/secret_mask.h"
#include "client/framework/persistence/crypto_util.h"
#include "client/framework/persistence/i_persistence_service.h"
#include "platform/engine/scene/scene_tree.h"
#include "platform/net/memory/memory_network.h"
#include "tests/support/framework/framework_fixture.h"
#include "tests/support/net/scripted_server.h"

namespace Com::Orbelin::Framework {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

struct Note {
    RECORD(Note);
    FIELD(int, Number);
    // Sent in the body like any other field, but its value must not show up in the log.
    SECRET_FIELD(std::string, Secret);
};

struct NoteEvent {
    std::optional<Note> Response;
};

// A success fires "Echoed" with a NoteEvent. By default a failure fires the same name with a
// NetworkError instead, so tests must know which payload type to expect.
auto EchoCall(Note note, OnError onError = OnError::FireTheSameEvent) {
    return CallWithEventHandle(Post("/echo", std::move(note)), "Echoed", &NoteEvent::Response, onError);
}

/// The server answers a request with its own body.
class RestService : public Testing::FrameworkFixture {
protected:
    RestService() {
        // The folder belongs to the fixture, not to the engine, so stored data survives ShutDown
        // and a second engine can read it.
        Settings.ProfileFolder = _profile.Path();
        Network.Serve("http://api.test", Server.Endpoint());
    }

    void ProvideModules(Engine& engine) override {
        engine.Add<CryptoUtil>("abcdefghijklmnop", "qrstuvwx");
        engine.Provide<Net::IHttpClient>(Network);
        // Replies move only when a frame runs, so nothing arrives until the test steps.
        engine.EachFrame(Phase::Network, engine.Scenes(), [this] { Network.Poll(); });
    }

    INetworkService& Service() { return GetService<INetworkService>(); }

    // Call this once per engine, because registering the same environment twice throws. After
    // ShutDown it is needed again.
    INetworkService& Select() {
        Service().RegisterEnvironment({.Environment = Environments::Prod, .BaseURL = "http://api.test"});
        Service().SetEnvironment(Environments::Prod);
        return Service();
    }

    // Two frames cover the whole trip: the reply arrives in the first and its event fires in the
    // second. The result refers to the last entry of the server's list, so copy it if another
    // request will follow.
    const Net::IncomingRequest& Send(RestCallBase call) {
        Service().ApiCall(std::move(call));
        Step(2);
        return Server.Requests.back();
    }

    Testing::ScriptedServer Server;
    Net::MemoryNetwork Network{Clock};

private:
    Testing::TemporaryFolder _profile;
};

TEST_F(RestService, RefusesWrongUseOfEnvironments) {
    const auto failsWith = [](const char* text) { return testing::ThrowsMessage<std::logic_error>(HasSubstr(text)); };
    EXPECT_THAT([&] { Service().ApiCall(EchoCall({})); }, failsWith("Environment is not set."));
    EXPECT_THAT([&] { Service().SetEnvironment(Environments::Dev); }, failsWith("Dev environment is not registered."));
    Select();
    // The second Select fails while registering, so the base URL is logged once and not twice.
    EXPECT_THAT([&] { Select(); }, failsWith("already registered"));
    EXPECT_EQ(CountLogged("BaseURL is : http://api.test"), 1);
}

TEST_F(RestService, BuildsTheRequest) {
    Select().AddCustomDefaultHeader("X-Mood", "calm");
    // The value "1&c=2" must reach the server as one parameter, which needs escaping, and the
    // pairs keep the order in which they were set rather than being sorted.
    const auto get = Send({.Request = Get("/list").SetQueryParam("b", "1&c=2").SetQueryParam("a", "ü")});
    EXPECT_EQ(get.Method, "GET");
    EXPECT_EQ(get.Query, (Net::QueryPairs{{"b", "1&c=2"}, {"a", "ü"}}));
    EXPECT_EQ(get.Body, "");
    EXPECT_EQ(get.Headers.Find("Content-Type"), "application/json");
    EXPECT_EQ(get.Headers.Find("X-Mood"), "calm");
    EXPECT_EQ(get.Headers.Find("Authorization"), std::nullopt);

    // A header of the call itself wins over the custom default of the same name.
    EXPECT_EQ(Send({.Request = Post("/bare"), .Headers = {{"X-Mood", "wild"}}}).Headers.Find("X-Mood"), "wild");
    // A POST without a body still sends an empty object, while the GET above sent nothing.
    EXPECT_EQ(Server.Requests.back().Body, "{}");
    EXPECT_EQ(CountLogged("url: http://api.test/bare? "), 1);

    Service().RemoveCustomDefaultHeader("X-Mood");
    EXPECT_EQ(Send({.Request = {.Method = RequestMethod::PUT, .Uri = "/put"}}).Headers.Find("X-Mood"), std::nullopt);
    EXPECT_EQ(Server.Requests.back().Method, "PUT");
}

TEST_F(RestService, FiresEachReplyAFrameAfterItArrives) {
    const auto& arrivals = Watch(FrameworkEventNames::ApiResponseReceived);
    const auto& echoes = Watch("Echoed");
    Select().ApiCall(EchoCall({.Number = 1}));
    Service().ApiCall(EchoCall({.Number = 2}));
    // ApiCall itself fires nothing, even with a server in memory.
    EXPECT_THAT(arrivals, IsEmpty());

    Step();
    ASSERT_THAT(arrivals, SizeIs(2));
    EXPECT_EQ(arrivals[0].As<ApiResponseReceivedEvent>().Uri, "/echo");
    EXPECT_EQ(arrivals[0].As<ApiResponseReceivedEvent>().Time, 16);
    // The arrival is announced a frame before the call's own event, so listeners to
    // ApiResponseReceived run first.
    EXPECT_THAT(echoes, IsEmpty());

    Step();
    ASSERT_THAT(echoes, SizeIs(2));
    EXPECT_EQ(echoes[0].As<NoteEvent>().Response.value().Number, 1);
    EXPECT_EQ(echoes[1].As<NoteEvent>().Response.value().Number, 2);
}

TEST_F(RestService, FiresSeveralEventsAtOnce) {
    const auto& full = Watch("Full");
    const auto& bare = Watch("Bare");
    Select().ApiCall(CallWithMultipleEventHandle<Note>(
        Post("/echo", Note{.Number = 7}),
        {EventHandleWrapper::WithArg<NoteEvent, Note>("Full"), EventHandleWrapper::WithoutArg<NoteEvent>("Bare")}));
    // One frame is enough here, whereas a call with a single event handle needs two.
    Step();
    EXPECT_EQ(full.at(0).As<NoteEvent>().Response.value().Number, 7);
    // The same reply with Number 7 fires this event too, but without the argument.
    EXPECT_FALSE(bare.at(0).As<NoteEvent>().Response);
}

TEST_F(RestService, TakesAnEmptyBodyAsNoResponse) {
    const auto& echoes = Watch("Echoed");
    Select();
    // Both an empty body and a null with spaces around it count as success: the payload is a
    // NoteEvent with no Response, not a NetworkError.
    for (const char* body : {"", " null "}) {
        Server.OnRequest = [body](const auto&) { return Net::HttpResponse{.Body = body}; };
        Send(EchoCall({}));
        EXPECT_FALSE(echoes.back().As<NoteEvent>().Response);
    }
    EXPECT_THAT(echoes, SizeIs(2));
}

TEST_F(RestService, ReportsEachFailureOnce) {
    struct Case {
        Net::HttpResult Result;
        bool IsHttpError;
        bool IsNetworkError;
        int Status;
    };
    const auto& outcomes = Watch("Echoed");
    Select();
    // A status of 500 is an HTTP error and keeps its status. A broken connection is a network
    // error with status 0. A body that is no JSON, or has a text where Number needs an int, sets
    // neither flag and also reports 0.
    for (const Case& failure : {Case{{.Response = {.Status = 500, .Body = "oops"}}, true, false, 500},
                                Case{Net::HttpResult::Failed(Net::HttpFailure::Broken), false, true, 0},
                                Case{{.Response = {.Body = "<html>"}}, false, false, 0},
                                Case{{.Response = {.Body = R"({"Number":"x"})"}}, false, false, 0}}) {
        // Replaces whatever the server answered, so both calls of this round meet the same
        // failure.
        Network.Conditions.AlterResult = [&](const auto&, Net::HttpResult& result) { result = failure.Result; };
        const std::size_t before = outcomes.size();
        Send(EchoCall({}));
        ASSERT_THAT(outcomes, SizeIs(before + 1));
        const auto& error = outcomes.back().As<NetworkError>();
        EXPECT_EQ(error.IsHttpError, failure.IsHttpError);
        EXPECT_EQ(error.IsNetworkError, failure.IsNetworkError);
        EXPECT_EQ(error.StatusCode, failure.Status);
        // Taking the errors also empties the list, so the second call's three lines can be counted
        // from zero.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Error on network call : http://api.test/echo"),
                                              HasSubstr("Source : "), HasSubstr("StatusCode => ")));

        Send(EchoCall({}, OnError::FireNothing));
        // FireNothing suppresses the event but not the log lines.
        EXPECT_THAT(outcomes, SizeIs(before + 1));
        EXPECT_THAT(TakeErrors(), SizeIs(3));
    }
}

TEST_F(RestService, QuotesNoSecretOfAReplyThatCannotBeRead) {
    Select();
    // A text cut off inside the secret, a wrong type after it and a secret without quotes each
    // make the parser fail at a different place.
    for (const char* body :
         {R"({"Number":1,"Secret":"hush-hush)", R"({"Secret":"hush-hush","Number":"x"})", R"({"Secret":hush-hush})"}) {
        Network.Conditions.AlterResult = [body](const auto&, Net::HttpResult& result) {
            result = {.Response = {.Body = body}};
        };
        Send(EchoCall({}));
        const auto errors = TakeErrors();
        // The three usual error lines must still be there, otherwise the check for the secret
        // would pass on an empty list.
        EXPECT_THAT(errors, SizeIs(3)) << body;
        for (const std::string& error : errors) EXPECT_THAT(error, testing::Not(HasSubstr("hush"))) << body;
    }
}

TEST_F(RestService, GivesUpAfterTenSeconds) {
    const auto& outcomes = Watch("Echoed");
    Network.Conditions.IsStalled = true;
    Select().ApiCall(EchoCall({}));
    // The waits add up to 9.9 and then 10.1 seconds, so they enclose the limit of ten.
    StepSeconds(9.9f);
    EXPECT_THAT(outcomes, IsEmpty());
    StepSeconds(0.2f);
    EXPECT_TRUE(outcomes.at(0).As<NetworkError>().IsNetworkError);
    TakeErrors();
}

TEST_F(RestService, TellsTheCallerOfTheEndEvenWhenAListenerFails) {
    Events().Subscribe("Echoed", [] { throw std::runtime_error("clumsy listener"); });
    int ends = 0;
    auto call = EchoCall({});
    call.OnEnd = [&ends](const Payload&) { ++ends; };
    Select();
    Send(call);
    EXPECT_EQ(ends, 1);
    // The listener's exception is logged once and does not turn the successful call into a failed
    // one.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("clumsy listener")));
}

TEST_F(RestService, SendsTheStoredTokenFromTheFirstRequestOn) {
    Select();
    // Fired before any call, so the very first request must already carry the token.
    Fire(FrameworkEventNames::UpdateToken, UpdateTokenEvent{"open-sesame"});
    EXPECT_EQ(Send(EchoCall({.Secret = "hush-hush"})).Headers.Find("Authorization"), "Bearer open-sesame");
    EXPECT_THAT(Server.Requests.back().Body, HasSubstr("hush-hush"));
    // The stored text must not contain the token in readable form.
    EXPECT_THAT(GetService<IPersistenceService>().GetString("Token"), testing::Not(HasSubstr("open-sesame")));

    // A new engine has to get the token from the profile folder, since no UpdateToken is fired
    // this time.
    ShutDown();
    Select();
    EXPECT_EQ(Send(EchoCall({})).Headers.Find("Authorization"), "Bearer open-sesame");
    // The header line names Authorization but leaves out its value.
    EXPECT_EQ(CountLogged("default header: [Content-Type: application/json, Authorization]"), 2);
    EXPECT_EQ(CountLogged("open-sesame") + CountLogged("hush-hush"), 0);
}

TEST_F(RestService, IgnoresAStoredTokenThatIsDamaged) {
    // This one decrypts without trouble, but its line break cannot go into a header, so a
    // successful decryption alone is not enough.
    const std::string unsendable = GetEngine().Get<CryptoUtil>().Encrypt("line\r\nbreak");
    for (const std::string& stored : {std::string("not a cipher text"), unsendable}) {
        GetService<IPersistenceService>().SaveData("Token", stored);
        // The stored text is read when the next engine's service starts, so the old engine has to
        // go first.
        ShutDown();
        Select();
        EXPECT_EQ(Send(EchoCall({})).Headers.Find("Authorization"), std::nullopt);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("stored token")));
    }
}

// A 401 says that the server did nothing with the call, so it waits for the next login's token.
class RefusedToken : public RestService {
protected:
    RefusedToken() {
        Server.OnRequest = [](const Net::IncomingRequest& request) {
            // Only the stale token is refused. Any other request is echoed as in the base fixture.
            if (request.Headers.Find("Authorization") == "Bearer stale") return Net::HttpResponse{.Status = 401};
            return Net::HttpResponse{.Body = request.Body};
        };
    }

    void SetUp() override {
        Select();
        Fire(FrameworkEventNames::UpdateToken, UpdateTokenEvent{"stale"});
        // Kept as pointers because the lists exist only once the engine runs, after the fixture
        // has been constructed.
        Outcomes = &Watch("Echoed");
        Refusals = &Watch(FrameworkEventNames::TokenRefused);
    }

    const std::vector<Payload>* Outcomes = nullptr;
    const std::vector<Payload>* Refusals = nullptr;
};

TEST_F(RefusedToken, AHeldCallEndsInTimeWhileTheGameIsPaused) {
    // With game time at a standstill, the held call can end only if its limit runs on unscaled
    // time.
    GetEngine().Time().SetScale(0);
    Service().ApiCall(EchoCall({}));
    StepSeconds(20);
    EXPECT_THAT(*Refusals, SizeIs(1));
    // After 20 seconds the refusal has been announced but the call is still held. It ends with the
    // original 401 before 21.5 seconds have passed.
    EXPECT_THAT(*Outcomes, IsEmpty());

    StepSeconds(1.5f);
    EXPECT_EQ(Outcomes->at(0).As<NetworkError>().StatusCode, 401);
    EXPECT_THAT(TakeErrors(), SizeIs(3));
}

TEST_F(RefusedToken, ACallRefusedAfterTheNextTokenCameGoesAgainAtOnce) {
    Service().ApiCall(EchoCall({.Number = 3}));
    // Must come before the first step: the request already left with the stale token, and its 401
    // arrives when a newer one is known.
    Fire(FrameworkEventNames::UpdateToken, UpdateTokenEvent{"fresh"});
    // Two round trips need twice the two frames of a plain call.
    Step(4);
    EXPECT_EQ(Outcomes->at(0).As<NoteEvent>().Response.value().Number, 3);
    EXPECT_EQ(Server.Requests.back().Headers.Find("Authorization"), "Bearer fresh");
    EXPECT_THAT(Server.Requests, SizeIs(2));
    // Nobody is asked to log in again, as a usable token was already there.
    EXPECT_THAT(*Refusals, IsEmpty());
}

TEST(MaskSecrets, HidesValuesInDamagedTexts) {
    // A value that is cut off is masked to the end of the text. An escaped quote does not end a
    // value, but the quote after an escaped backslash does, so "n" survives in the third row. In
    // JSON nested within a string everything after the key's value is lost too. The word token in
    // a plain sentence, or a key without a value, changes nothing.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"token":"abc","name":"Ada"})", R"({"token":"***","name":"Ada"})"},
        {R"({"Data":{"Token" : "ab\"c)", R"({"Data":{"Token" : "***)"},
        {R"({"Secret":"a,b}c\\","n":1})", R"({"Secret":"***","n":1})"},
        {R"({"echo":"{\"token\":\"abc\"}"})", R"({"echo":"{\"token\":\"***"})"},
        {"GET /hub?access_token=abc", "GET /hub?access_token=***"},
        {"The token has expired", "The token has expired"},
        {R"({"token")", R"({"token")"}};
    for (const auto& [text, masked] : cases) EXPECT_EQ(MaskSecrets(text), masked);
}

} // namespace
} // namespace Com::Orbelin::Framework
