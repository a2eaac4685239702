/*
 * Serves draws from two generators that start from the same seed, and counts only those of the
 * first. The count lets `SyncSeed` find its place in the sequence, while generic draws leave both
 * it and the counted generator untouched.
 */
#include "shared/state/random/random_service.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

// Exclusive, so coordinates run from 0 to 6.
constexpr int PositionBound = 7;
// Must equal the number of draws that `DrawPosition` takes, or `SyncSeed` would stop at the wrong
// place.
constexpr int DrawsPerPosition = 2;

PieceIndex DrawPosition(SubtractiveGenerator& generator) {
    // Two statements, because compilers differ in the order in which they evaluate arguments.
    const int x = generator.Next(0, PositionBound);
    const int y = generator.Next(0, PositionBound);
    return {x, y};
}

} // namespace

RandomService::RandomService(int randomSeed)
    : _randomSeed(randomSeed), _random(randomSeed), _genericRandom(randomSeed) {}

int RandomService::GetRandomInt(int min, int max) {
    ++_randomUseCount;
    return _random.Next(min, max);
}

PieceIndex RandomService::GetRandomPosition() {
    _randomUseCount += DrawsPerPosition;
    return DrawPosition(_random);
}

PieceIndex RandomService::GetGenericRandomPosition() {
    return DrawPosition(_genericRandom);
}

void RandomService::SyncSeed(int randomCount) {
    // The generator cannot step back. From 10 draws, a target of 4 reseeds and takes 4, while a
    // target of 12 just takes 2 more.
    if (randomCount < _randomUseCount) {
        _random = SubtractiveGenerator(_randomSeed);
        _randomUseCount = 0;
    }
    for (int taken = _randomUseCount; taken < randomCount; ++taken) _random.Next();
    _randomUseCount = randomCount;
}

float RandomService::GetGenericRandomFloat(float min, float max) {
    return (max - min) * static_cast<float>(_genericRandom.NextDouble()) + min;
}

int RandomService::GetGenericRandomInt(int min, int max) {
    return _genericRandom.Next(min, max);
}

} // namespace ZQ::Tessaro::SharedSimulation
