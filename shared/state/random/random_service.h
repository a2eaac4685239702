#pragma once

#include "shared/state/piece/piece_index.h"
#include "shared/state/random/subtractive_generator.h"
#include "shared/state/simulation_namespace.h"

namespace ZQ::Tessaro::SharedSimulation {

/// The only source of chance in a match.
///
/// Whatever changes the board takes counted draws, which every side takes alike and a snapshot can replay. What the
/// authority alone decides (bots, emotes) takes generic draws, which are not counted.
class IRandomService {
public:
    virtual ~IRandomService() = default;

    /// One counted draw in [min, max). Throws when `min` exceeds `max`.
    virtual int GetRandomInt(int min, int max) = 0;

    /// Two counted draws: a cell of a 7 by 7 board, whatever the board's real size.
    virtual PieceIndex GetRandomPosition() = 0;

    virtual PieceIndex GetGenericRandomPosition() = 0;

    /// Brings the counted generator to where it stands `randomCount` draws after seeding.
    virtual void SyncSeed(int randomCount) = 0;

    virtual int GetRandomUseCount() const = 0;
    virtual float GetGenericRandomFloat(float min, float max) = 0;
    virtual int GetGenericRandomInt(int min, int max) = 0;
};

/// Two generators started from the seed of the game definition.
class RandomService final : public IRandomService {
public:
    explicit RandomService(int randomSeed);

    int GetRandomInt(int min, int max) override;
    PieceIndex GetRandomPosition() override;
    PieceIndex GetGenericRandomPosition() override;
    void SyncSeed(int randomCount) override;
    int GetRandomUseCount() const override { return _randomUseCount; }
    float GetGenericRandomFloat(float min, float max) override;
    int GetGenericRandomInt(int min, int max) override;

private:
    int _randomSeed;
    SubtractiveGenerator _random;
    SubtractiveGenerator _genericRandom;
    int _randomUseCount = 0;
};

} // namespace ZQ::Tessaro::SharedSimulation
