/*
 * Watches the game for occasions on which the bot shows feelings, and sends an emote some seconds
 * later. A trigger rule draws whether to react and creates an emote entity with a duration; the
 * last rule sends it when that time is up. Flags on the context limit some occasions to one per
 * turn, and are lowered when the turn finishes. The chances are compared in different directions,
 * so each rule has to be read for which draws lead to an emote.
 */
#include "shared/flow/emotes/bot_emote_systems.h"

#include <array>

#include "shared/board/time/countdown_rule.h"
#include "shared/flow/bots/bot_extensions.h"
#include "shared/flow/emotes/emote_extensions.h"
#include "shared/flow/players/player_extensions.h"
#include "shared/state/social/chat_message_model.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

constexpr BotEmote Hello{EmoteType::Text, EmoteConstants::HelloTextEmoteKey};
constexpr BotEmote Bye{EmoteType::Text, EmoteConstants::ByeTextEmoteKey};
constexpr BotEmote GoodGame{EmoteType::Text, EmoteConstants::GoodGameTextEmoteKey};
constexpr BotEmote Haha{EmoteType::Text, EmoteConstants::HahaTextEmoteKey};
constexpr BotEmote Lol{EmoteType::Text, EmoteConstants::LolTextEmoteKey};
constexpr BotEmote Oops{EmoteType::Text, EmoteConstants::OpsTextEmoteKey};
constexpr BotEmote Wow{EmoteType::Text, EmoteConstants::WowTextEmoteKey};
constexpr BotEmote AngryFace{EmoteType::Emoji, EmoteConstants::EmojiAngryRedKey};
constexpr BotEmote CoolFace{EmoteType::Emoji, EmoteConstants::EmojiSunGlassesKey};
constexpr BotEmote CryingFace{EmoteType::Emoji, EmoteConstants::EmojiCryKey};
constexpr BotEmote DizzyFace{EmoteType::Emoji, EmoteConstants::EmojiFaceXXKey};
constexpr BotEmote LaughingFace{EmoteType::Emoji, EmoteConstants::EmojiLolKey};
constexpr BotEmote OopsFace{EmoteType::Emoji, EmoteConstants::EmojiOpsKey};
constexpr BotEmote ShockedFace{EmoteType::Emoji, EmoteConstants::EmojiShockKey};
constexpr BotEmote SleepingFace{EmoteType::Emoji, EmoteConstants::EmojiSnoozeKey};
constexpr BotEmote SmilingFace{EmoteType::Emoji, EmoteConstants::EmojiSmileKey};

/// The occasions that come once in a turn may come again in the next.
class ResetEmoteOccasionsOnTurnFinishedSystem final : public ReactiveRule {
public:
    explicit ResetEmoteOccasionsOnTurnFinishedSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::TurnFinished())) {}

private:
    void Execute(Entities) override {
        // Lowering this flag also lets the rule that reacts to its being raised fire again in the
        // next turn.
        Context().isOpponentNotMoving(false);
        Context().isOpponentGainedHighScore(false);
        Context().isBotGainedHighScore(false);
        Context().isOpponentBoosterUsed(false);
    }
};

class DetectOpponentNotMovingSystem final : public ReactiveRule {
public:
    explicit DetectOpponentNotMovingSystem(const SimulationServices& services)
        : ReactiveRule(services,
                       Added(ServerMatcher::AllOf(ServerMatcher::PlayerLastMove(), ServerMatcher::ElapsedTime()))) {}

private:
    static constexpr float NotMovingThreshold = 10.0f;

    // The base filter runs first, so that the elapsed time is read only from an entity that still
    // matches. Exactly 10 seconds is not enough, and the bot's own turn does not count.
    bool Filter(ServerEntity clock) override {
        return ReactiveRule::Filter(clock) && clock.elapsedTime().Value > NotMovingThreshold && !IsBotsTurn(Context());
    }

    // The filter keeps passing as the clock runs on, but raising a raised flag changes nothing, so
    // the reaction comes once in a turn.
    void Execute(Entities) override { Context().isOpponentNotMoving(true); }
};

class TriggerOpponentNotMovingForSpecificSecondsPerRoundSystem final : public ReactiveRule {
public:
    explicit TriggerOpponentNotMovingForSpecificSecondsPerRoundSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::OpponentNotMoving())) {}

private:
    static constexpr int EmojiChance = 25;
    static constexpr float SendDelay = 1.0f;

    void Execute(Entities) override {
        // Draws of 26 to 99 send the emote, and 0 to 25 stay silent.
        if (RollPercent(Random()) > EmojiChance) CreateBotEmoteEntity(Context(), SleepingFace, SendDelay);
    }
};

/// Reacts to the first big match of a turn, whoever makes it.
class TriggerBotEmoteOnHighScoreSystem final : public ReactiveRule {
public:
    explicit TriggerBotEmoteOnHighScoreSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::AddedScoreOfMatchGroup())) {}

private:
    // The comparison is strict: a match group worth 10 is ignored, and one worth 11 counts.
    static constexpr int HighScoreThreshold = 10;
    static constexpr int EmojiChance = 20;
    static constexpr float SendDelay = 2.0f;
    static constexpr std::array ProudEmotes{GoodGame, Bye, Haha, CoolFace};
    static constexpr std::array EnviousEmotes{Lol, Wow, AngryFace, ShockedFace};

    bool Filter(ServerEntity note) override {
        // The score may be gone from the entity since it was collected, so its presence is tested
        // before it is read.
        return note.hasAddedScoreOfMatchGroup() && note.addedScoreOfMatchGroup().Value > HighScoreThreshold;
    }

    void Execute(Entities) override {
        if (IsBotsTurn(Context())) {
            // The flag is read before it is raised below. It is raised even if React stays silent,
            // so a silent draw uses up the occasion for this turn.
            if (!Context().isBotGainedHighScore()) React(ProudEmotes);
            Context().isBotGainedHighScore(true);
        } else {
            if (!Context().isOpponentGainedHighScore()) React(EnviousEmotes);
            Context().isOpponentGainedHighScore(true);
        }
    }

    void React(std::span<const BotEmote> emotes) const {
        // Draws of 0 to 19 stay silent. The other 80 go on to a second draw, which picks the
        // emote.
        if (RollPercent(Random()) < EmojiChance) return;
        CreateRandomBotEmoteEntityByGivenList(Context(), emotes, Random(), SendDelay);
    }
};

class TriggerBotEmoteOnGameStart final : public ReactiveRule {
public:
    explicit TriggerBotEmoteOnGameStart(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::GameStart())) {}

private:
    static constexpr int EmojiChance = 50;
    static constexpr int HelloChance = 60;
    static constexpr float SendDelay = 3.0f;

    void Execute(Entities) override {
        // Draws of 0 to 50 stay silent and cost no second draw. After 51 to 99, the second draw
        // sends the text for 0 to 60 and the smile for 61 to 99.
        if (RollPercent(Random()) <= EmojiChance) return;
        CreateBotEmoteEntity(Context(), RollPercent(Random()) > HelloChance ? SmilingFace : Hello, SendDelay);
    }
};

/// Gloats or groans as the turn passes to the human. A tie is worth no emote, though it costs the draw.
class TriggerBotEmoteOnTurnChanging final : public ReactiveRule {
public:
    explicit TriggerBotEmoteOnTurnChanging(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::CurrentPlayer())) {}

private:
    static constexpr int EmojiChance = 40;
    static constexpr float SendDelay = 3.0f;
    static constexpr std::array WinningEmotes{Bye, LaughingFace, CoolFace};
    static constexpr std::array LosingEmotes{Oops, AngryFace, DizzyFace, CryingFace};

    // The flag is tested again because it may have passed on since the entity was collected. When
    // the turn passes to the bot, nothing is drawn.
    bool Filter(ServerEntity player) override { return player.isCurrentPlayer() && !player.isBot(); }

    void Execute(Entities players) override {
        // Draws of 0 to 40 stay silent, and 41 to 99 go on to compare the scores.
        if (RollPercent(Random()) <= EmojiChance) return;

        const ServerEntity& human = players.front();
        // The lead is the bot's: with 120 points against the human's 90 it is 30 and a winning
        // emote follows, while 90 against 120 gives -30 and a losing one.
        const int lead =
            GetOtherPlayer(Context(), human.player().PlayerId).totalScore().Value - human.totalScore().Value;
        if (lead > 0) CreateRandomBotEmoteEntityByGivenList(Context(), WinningEmotes, Random(), SendDelay);
        if (lead < 0) CreateRandomBotEmoteEntityByGivenList(Context(), LosingEmotes, Random(), SendDelay);
    }
};

class TriggerBotEmoteOnOpponentPlayedBoosterSystem final : public ReactiveRule {
public:
    explicit TriggerBotEmoteOnOpponentPlayedBoosterSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::BoosterUseResult())) {}

private:
    static constexpr int EmojiChance = 50;
    static constexpr float SendDelay = 4.0f;
    static constexpr std::array Emotes{Oops, DizzyFace, OopsFace, CryingFace, CoolFace};

    // Passes only for the human's first booster result in a turn.
    bool Filter(ServerEntity result) override {
        return result.hasBoosterUseResult() && !IsBotsTurn(Context()) && !Context().isOpponentBoosterUsed();
    }

    void Execute(Entities) override {
        // Raised before the draw, so a second booster in the same turn gets no reaction even if
        // the first one was met with silence.
        Context().isOpponentBoosterUsed(true);
        // Draws of 0 to 50 send an emote, and 51 to 99 stay silent.
        if (RollPercent(Random()) > EmojiChance) return;
        CreateRandomBotEmoteEntityByGivenList(Context(), Emotes, Random(), SendDelay);
    }
};

/// Of emotes that fall due together, only the first is sent.
class SendBotEmoteUseAfterDurationSystem final : public CountdownRule {
public:
    explicit SendBotEmoteUseAfterDurationSystem(const SimulationServices& services)
        : CountdownRule(services, ServerMatcher::BotEmote()) {}

private:
    void Execute(Entities emotes) override {
        const BotEmoteComponent& first = emotes.front().botEmote();
        Raise<GameplayMessageType::BotEmoteUsed>(
            ChatMessageModel{.EmoteType = first.EmoteType, .Message = first.EmoteCode});
        // The unsent emotes are marked too, or they would remain as entities whose time is already
        // up.
        for (const ServerEntity& emote : emotes) emote.isMarkedForDispose(true);
    }
};

} // namespace

BotEmoteSystems::BotEmoteSystems(const SimulationServices& services) {
    // The reset comes first, so that it cannot lower a flag that a later rule raises in the same
    // tick.
    Add<ResetEmoteOccasionsOnTurnFinishedSystem>(services);
    Add<DetectOpponentNotMovingSystem>(services);
    // Follows the rule that raises its flag, so the reaction can come in the same tick.
    Add<TriggerOpponentNotMovingForSpecificSecondsPerRoundSystem>(services);
    Add<TriggerBotEmoteOnHighScoreSystem>(services);
    Add<TriggerBotEmoteOnGameStart>(services);
    Add<TriggerBotEmoteOnTurnChanging>(services);
    Add<TriggerBotEmoteOnOpponentPlayedBoosterSystem>(services);
    Add<SendBotEmoteUseAfterDurationSystem>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
