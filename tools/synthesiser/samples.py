"""A sound is a list of samples between -1 and 1. This is the arithmetic on such lists."""

import math
from operator import add

RATE = 44100


def count(seconds):
    return round(seconds * RATE)


def times(seconds):
    """The time of each sample of a sound of that length."""
    return [index / RATE for index in range(count(seconds))]


def from_decibels(decibels):
    return 10 ** (decibels / 20)


def to_decibels(ratio):
    return 20 * math.log10(ratio)


def peak(sound):
    return max(map(abs, sound))


def scaled(sound, gain):
    return [sample * gain for sample in sound]


def mix(*layers):
    """Adds up layers, each of them (start in seconds, gain, sound)."""
    total = [0.0] * max(count(start) + len(sound) for start, _, sound in layers)
    for start, gain, sound in layers:
        span = slice(count(start), count(start) + len(sound))
        total[span] = map(add, total[span], scaled(sound, gain))
    return total


def looped(sound, seconds):
    """Lays what rings on past the end over the beginning, so that the sound repeats without a seam."""
    length = count(seconds)
    return mix((0, 1, sound[:length]), (0, 1, sound[length:]))
