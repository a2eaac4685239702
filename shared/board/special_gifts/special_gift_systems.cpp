/*
 * Turns ordinary pieces into gifts when a turn starts, and reports them in one message. The first
 * system looks at random cells and gives a plain piece found there a special kind that no present
 * gift has. The gift flag then triggers the second system, which has to be added after the first
 * to report in the same tick.
 */
#include "shared/board/special_gifts/special_gift_systems.h"

#include <vector>

#include "platform/core/lists.h"
#include "shared/state/board/special_gift_model.h"
#include "shared/state/random/random_service.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

class CreateSpecialPieceOnNewTurnSystem final : public ReactiveRule {
public:
    explicit CreateSpecialPieceOnNewTurnSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::TurnStarted())) {}

private:
    static constexpr std::size_t GiftCount = 3;
    static constexpr int MaxFailedPicks = 1000;

    // A turn that a snapshot started has had its gifts from the authority.
    bool Filter(ServerEntity round) override { return round.isTurnStarted() && !round.isSyncedWithServer(); }

    void Execute(Entities) override {
        const auto gifts = Context().GetGroup(ServerMatcher::SpecialGift());
        // Gifts that are still flagged from before count too: with one left, two are added. Only
        // failed picks are limited, so on a board with too few plain pieces the loop gives up
        // after 1000 of them and leaves fewer gifts.
        for (int failedPicks = 0; failedPicks < MaxFailedPicks && gifts.Count() < GiftCount;) {
            const ServerEntity piece = Context().GetEntityWithPieceIndex(Random().GetRandomPosition());
            if (!piece || piece.hasSpecialPiece()) {
                ++failedPicks;
                continue;
            }
            // The kind is drawn before the flag is set, because DrawMissingKind reads the kind of
            // every flagged piece and this one has none yet.
            piece.AddSpecialPiece(DrawMissingKind());
            piece.isSpecialGift(true);
        }
    }

    SpecialPieceType DrawMissingKind() const {
        std::vector<SpecialPieceType> kinds = Platform::ValuesOf<SpecialPieceType>();
        std::erase(kinds, SpecialPieceType::None);
        for (const ServerEntity& gift : Context().GetEntities(ServerMatcher::SpecialGift())) {
            std::erase(kinds, gift.specialPiece().Type);
        }
        // The caller draws only while there are fewer than three gifts, so at most two kinds have
        // been struck from the list here.
        return kinds.at(Random().GetRandomInt(0, static_cast<int>(kinds.size())));
    }
};

class SendSpecialGiftsAddedSystem final : public ReactiveRule {
public:
    explicit SendSpecialGiftsAddedSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::SpecialGift())) {}

private:
    void Execute(Entities gifts) override {
        Raise<GameplayMessageType::SpecialGiftsAdded>(Platform::Transformed(gifts, [](const ServerEntity& gift) {
            return SpecialGiftModel{gift.pieceId().Value, gift.specialPiece().Type};
        }));
    }
};

} // namespace

SpecialGiftSystems::SpecialGiftSystems(const SimulationServices& services) {
    Add<CreateSpecialPieceOnNewTurnSystem>(services);
    Add<SendSpecialGiftsAddedSystem>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
