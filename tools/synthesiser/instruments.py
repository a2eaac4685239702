"""The voices. Pitched ones take a note such as "C5"; all peak near 1 and end in silence."""

import math
import random
from functools import cache
from itertools import accumulate

from effects import band_sweep, decayed, faded, low_pass, saturated, tremolo
from samples import RATE, count, mix, peak, scaled, times

# Everything is in C major, so whatever plays together agrees.
SEMITONES_FROM_A = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
HIGHEST_OVERTONE = 9000


def frequency(note):
    return 440 * 2 ** (int(note[1]) - 4 + SEMITONES_FROM_A[note[0]] / 12)


def _full(sound):
    return scaled(sound, 1 / peak(sound))


def _sine(hertz, seconds):
    return [math.sin(math.tau * hertz * time) for time in times(seconds)]


def _noise(seconds):
    # Seeded, so that the same tables always give the same files.
    source = random.Random(count(seconds))
    return [source.uniform(-1, 1) for _ in range(count(seconds))]


def _struck(note, seconds, overtones, attack=0.003):
    """A body that rings out. An overtone is (frequency ratio, gain, share of the length)."""
    pitch = frequency(note)
    layers = [
        (0, gain, decayed(_sine(pitch * ratio, seconds), seconds * share))
        for ratio, gain, share in overtones
        if pitch * ratio < HIGHEST_OVERTONE
    ]
    return _full(faded(mix(*layers), attack, seconds / 5))


@cache
def marimba(note, seconds=0.9):
    return _struck(note, seconds, [(1, 1, 1.2), (2, 0.1, 0.6), (4, 0.28, 0.25), (9.9, 0.05, 0.07)])


@cache
def bell(note, seconds=1.2):
    return _struck(note, seconds, [(1, 1, 1.2), (1.003, 0.25, 1), (2, 0.3, 0.7), (3, 0.1, 0.4), (5.4, 0.06, 0.12)])


@cache
def piano(note, seconds=1.1):
    return _struck(note, seconds, [(1, 1, 2), (2, 0.4, 1.2), (3, 0.14, 0.7), (4, 0.07, 0.4)], attack=0.008)


@cache
def bass(note, seconds=0.6):
    return _struck(note, seconds, [(1, 1, 3), (2, 0.55, 1.8), (3, 0.25, 1), (4, 0.1, 0.6)], attack=0.012)


@cache
def pad(note, seconds):
    """A slow, warm swell of slightly detuned voices."""
    voices = [(0.997, 0.5), (1, 1), (1.004, 0.5), (2.002, 0.35), (2.997, 0.12)]
    chorus = mix(*((0, gain, _sine(frequency(note) * ratio, seconds)) for ratio, gain in voices))
    return _full(faded(chorus, seconds / 4, seconds / 3))


def glide(start, end, seconds, haste=1):
    """A steady tone that slides between two notes. With more haste it arrives sooner."""
    first, ratio = frequency(start), frequency(end) / frequency(start)
    pitches = (first * ratio ** (1 - (1 - time / seconds) ** haste) for time in times(seconds))
    return [math.sin(math.tau * turns / RATE) for turns in accumulate(pitches)]


@cache
def pop(start, end, seconds=0.12):
    """A bubble when it rises, a knock when it falls."""
    return _full(faded(decayed(glide(start, end, seconds, haste=6), seconds * 1.3), 0.002, seconds / 4))


@cache
def drum(seconds=0.3):
    return low_pass(saturated(pop("G3", "C2", seconds), 1.8), 1500)


@cache
def whoosh(start, end, seconds, width=0.5):
    """Moving air, between two frequencies."""
    air = low_pass(band_sweep(_noise(seconds), start, end, width), 2 * max(start, end))
    return _full(faded(air, seconds * 0.3, seconds * 0.65))


@cache
def burst(start, end, seconds):
    """Noise that hits at once and dies away, between two frequencies."""
    air = low_pass(band_sweep(_noise(seconds), start, end, 1), 1.5 * start)
    return _full(faded(decayed(air, seconds * 1.3), 0.003, seconds / 4))


def buzz(start, end, seconds, speed):
    """A reedy tone chopped so many times a second: blades, sparks."""
    reed = low_pass(saturated(glide(start, end, seconds), 3), 2200)
    return _full(faded(tremolo(reed, speed, 0.9), seconds / 8, seconds / 2))


def run(instrument, notes, gap):
    """Plays notes one after another; with a tiny gap it strums a chord."""
    return _full(mix(*((index * gap, 1, instrument(note)) for index, note in enumerate(notes.split()))))
