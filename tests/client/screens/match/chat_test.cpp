/*
 * Checks emotes in both directions during a match, along with the mute and the ways in which the
 * emote panel closes. Incoming messages are fired as socket events and outgoing ones are read back
 * from the hub, so the chat is tested between these two ends. Taps on the panel drive the local
 * side, and the bubbles, the analytics lines and the stored mute flag show the result.
 */
#include <algorithm>

#include "client/app/data/emoji_container.h"
#include "client/framework/persistence/i_persistence_service.h"
#include "client/match/tools/tool_events.h"
#include "client/net/socket/socket_events.h"
#include "client/screens/match/chat/chat_container_mediator.h"
#include "client/screens/match/chat/chat_events.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/ui/rect_transform.h"
#include "shared/state/social/chat_message_model.h"
#include "tests/client/screens/match/match_screen_fixture.h"
#include "tests/support/play/shown.h"

namespace Game::Screens {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class Chat : public MatchScreenFixture {
protected:
    void Receive(EmoteType type, std::optional<std::string> code) {
        // Waits until the bubble has had time to show. Arrive leaves the waiting to the caller,
        // who can then watch a bubble from its first frame.
        Arrive(type, std::move(code));
        StepSeconds(0.3f);
    }

    void Arrive(EmoteType type, std::optional<std::string> code) {
        Fire(EventNames::SocketChatMessageReceived,
             Network::SocketChatMessageReceivedEvent{
                 Network::SinglePlayerMessage(ChatMessageModel{.EmoteType = type, .Message = std::move(code)})});
    }

    std::vector<std::string> SentEmotes() {
        std::vector<std::string> emotes;
        for (const auto& [tag, payload] : Hub.Sent) {
            // The hub records messages of every kind, so the others are skipped. An emote reads
            // like "Emoji smile", its type and then its code.
            if (tag != GameMessageTag::SendChatMessage) continue;
            const auto emote = payload.As<ChatMessageModel>().value();
            emotes.push_back(fmt::format("{} {}", emote.EmoteType, emote.Message.value()));
        }
        return emotes;
    }

    bool IsMuteStored() { return GetService<IPersistenceService>().GetBool(IsOpponentMutedKey); }
};

TEST_F(Chat, SendsEveryEmoteAndBringsTheButtonBackAfterItsBubble) {
    OpenSettledScreen();
    std::vector<std::string> expected;
    const auto send = [&](const std::string& type, const std::string& code, std::string_view bubble) {
        Tap("ChatButton");
        Tap(code);
        EXPECT_TRUE(Sees(bubble)) << code;
        EXPECT_FALSE(Sees("ChatButton") || Sees("EmotePanel")) << code;
        // The bubble is gone after 2.6 s, and the next call needs the chat button again for its
        // first tap. That is how the return of the button is tested.
        StepSeconds(2.6f);
        EXPECT_FALSE(Sees(bubble)) << code;
        expected.push_back(type + ' ' + code);
    };

    // The codes come from the container, so an emote added there is covered too. The phrases are
    // sent last, and "emtBye" has to stay the last of them for the analytics check below.
    const auto& emotes = Containers::EmojiContainer::Instance(GetEngine());
    for (const auto& emoji : emotes.Emojis) send("Emoji", emoji.Key, "PlayerBubble/Emoji");
    for (const auto& phrase : emotes.Chats) send("Text", phrase.Key, "PlayerBubble/Speech");

    EXPECT_EQ(SentEmotes(), expected);
    EXPECT_THAT(Analytics.Lines().back(), StartsWith("EmojiSend emtBye " + RivalId));
    // Each emote opens the panel once, so each of the two lines must appear as often as emotes
    // were sent.
    for (const std::string line : {"UIClick EmojiButton GameScreen", "ScreenVisit InGameEmojiScreen GameScreen"})
        EXPECT_EQ(std::ranges::count(Analytics.Lines(), line), std::ssize(expected)) << line;
}

TEST_F(Chat, EveryBubbleStaysOnTheScreenWhileItPops) {
    OpenSettledScreen();
    const std::string bubbles[] = {"PlayerBubble/Speech", "RivalBubble/Speech", "RivalBubble/Emoji"};
    Fire(EventNames::ChatMessageEmojiClicked, ChatMessageEmoteClickedEvent{"emtGoodGame", EmoteType::Text});
    Arrive(EmoteType::Text, "emtGoodGame");
    Arrive(EmoteType::Emoji, "angryRed");

    // Samples the whole pop in small steps, since a bubble that overshoots its final size could
    // leave the screen for only a few frames.
    for (float shown = 0; shown < 1; shown += 0.05f) {
        for (const std::string& bubble : bubbles) {
            const Rect bounds = RectTransform::Of(At("SafeArea/Chat/Front/" + bubble)).ScreenBounds();
            // The intersection equals the bounds only if no part of the bubble lies outside the
            // screen.
            EXPECT_EQ(bounds.Intersection(ScreenRect), bounds) << bubble << " after " << shown << " s";
        }
        StepSeconds(0.05f);
    }
}

TEST_F(Chat, ShowsOnlyEmotesThatItKnows) {
    OpenSettledScreen();
    // Four messages that must show nothing: an unknown code with markup in it, a phrase sent as an
    // emoji, an emoji sent as an image, and an emoji without a code.
    Receive(EmoteType::Text, "<size=900%>you lose");
    Receive(EmoteType::Emoji, "emtHello");
    Receive(EmoteType::Image, "smile");
    Receive(EmoteType::Emoji, std::nullopt);
    EXPECT_FALSE(Sees("RivalBubble/Emoji") || Sees("RivalBubble/Speech"));

    Receive(EmoteType::Text, "emtHello");
    EXPECT_THAT(Testing::ShownTexts(At("SafeArea/Chat")), ElementsAre("Hello!"));
    EXPECT_THAT(Analytics.Lines().back(), StartsWith("EmojiReceived emtHello " + MyId));
}

TEST_F(Chat, AMuteStopsEmotesBothWaysAndDoesNotOutliveAnAbandonedMatch) {
    OpenSettledScreen();
    Tap("ChatButton");
    Tap("Mute");
    Receive(EmoteType::Emoji, "lol");
    EXPECT_EQ(Analytics.Lines().back(), "EmojiMuteButtonClicked True");
    // The panel is still open after the mute. The player's own bubble pops as usual, but the emote
    // is not sent to the hub.
    Tap("smile");
    EXPECT_TRUE(Sees("MutedIcon") && Sees("PlayerBubble/Emoji"));
    EXPECT_FALSE(Sees("RivalBubble/Emoji"));
    EXPECT_THAT(SentEmotes(), IsEmpty());
    EXPECT_TRUE(IsMuteStored());

    // The match is left without being finished, and the flag must be gone once the next one has
    // opened.
    LeaveMatch();
    OpenIdleScreen();
    EXPECT_FALSE(IsMuteStored());
}

TEST_F(Chat, ThePanelGivesWayToATouchOutsideABriefingAndTheHammer) {
    OpenSettledScreen();
    const std::function<void()> closers[] = {
        [this] { Tap("CloseEmotes"); },
        [this] {
            Player().TapCell({3, 6});
        },
        [this] { Fire(EventNames::BriefPanelOpened); },
        [this] { Fire(EventNames::ToolEnteredInputState, Gameplay::ToolChangedInputStateEvent{ToolType::Hammer}); },
    };
    // Every pass opens the panel again through the chat button, so a way of closing that kept the
    // button hidden would fail in the next pass.
    for (const auto& close : closers) {
        Tap("ChatButton");
        EXPECT_TRUE(Sees("EmotePanel"));
        close();
        EXPECT_FALSE(Sees("EmotePanel") || Sees("Outside"));
    }
}

} // namespace
} // namespace Game::Screens
