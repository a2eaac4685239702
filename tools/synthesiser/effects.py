"""What can be done to a sound. Each function returns a new one."""

import math
from itertools import accumulate

from samples import RATE, count, from_decibels, mix, peak, scaled

# Delays in seconds that share no rhythm, so that their echoes blur into a room.
ROOM_ECHOES = (0.0297, 0.0337, 0.0371, 0.0411, 0.0437, 0.0479)
ROOM_DIFFUSERS = (0.0126, 0.0051, 0.0017)
DIFFUSION = 0.6
ROOM_BAND = (250, 4200)

SILENCE = from_decibels(-54)
LOUDNESS_WINDOW = 0.2
LOUDNESS_LOW_CUT = 120


def faded(sound, attack, release):
    """Eases both ends to zero: a sound that starts or stops abruptly clicks."""

    def ease(distance, length):
        return 0.5 - 0.5 * math.cos(math.pi * distance / length) if distance < length else 1

    rise, fall, last = count(attack), count(release), len(sound) - 1
    return [sample * ease(index, rise) * ease(last - index, fall) for index, sample in enumerate(sound)]


def decayed(sound, seconds):
    """Lets the sound die away, by 60 dB in that time."""
    step = from_decibels(-60 / count(seconds))
    return [sample * step**index for index, sample in enumerate(sound)]


def tremolo(sound, speed, depth):
    turn = math.tau * speed / RATE
    return [sample * (1 - depth * (0.5 - 0.5 * math.cos(turn * index))) for index, sample in enumerate(sound)]


def low_pass(sound, cutoff):
    follow = 1 - math.exp(-math.tau * cutoff / RATE)
    return list(accumulate(sound, lambda level, sample: level + follow * (sample - level), initial=0))[1:]


def high_pass(sound, cutoff):
    return [sample - low for sample, low in zip(sound, low_pass(sound, cutoff))]


def band_sweep(sound, start, end, width):
    """Keeps a band whose centre glides from one frequency to the other. A narrow band whistles."""
    low = band = 0
    result = []
    for index, sample in enumerate(sound):
        centre = start * (end / start) ** (index / len(sound))
        tuning = 2 * math.sin(math.pi * centre / RATE)
        low += tuning * band
        band += tuning * (sample - low - width * band)
        result.append(band)
    return result


def saturated(sound, drive):
    """Rounds the peaks off, which gives a deep sound overtones that small speakers can play."""
    return [math.tanh(sample * drive) for sample in sound]


def _echoed(sound, delay, feedback):
    result = list(sound)
    gap = count(delay)
    for index in range(gap, len(result)):
        result[index] += feedback * result[index - gap]
    return result


def _diffused(sound, delay):
    echoes = _echoed(sound, delay, DIFFUSION)
    return mix((0, -DIFFUSION, echoes), (delay, 1, echoes))


def reverb(sound, seconds, amount, size=1):
    """Puts the sound in a room that rings for that long. Two sizes of room make a stereo pair."""
    lowest, highest = ROOM_BAND
    source = low_pass(high_pass(sound + [0.0] * count(seconds), lowest), highest)
    delays = [delay * size for delay in ROOM_ECHOES]
    room = mix(*((delay, 1, _echoed(source, delay, from_decibels(-60 * delay / seconds))) for delay in delays))
    for delay in ROOM_DIFFUSERS:
        room = _diffused(room, delay * size)
    return mix((0, 1, sound), (0, amount / len(delays), room))


def trimmed(sound):
    """Cuts off the tail that nobody can hear."""
    threshold = peak(sound) * SILENCE
    return sound[: max(index for index, sample in enumerate(sound) if abs(sample) > threshold) + 1]


def loudness(sound):
    """The level of the loudest moment, leaving out the lows, which the ear makes little of."""
    window = count(LOUDNESS_WINDOW)
    heard = high_pass(sound + [0.0] * window, LOUDNESS_LOW_CUT)
    energy = list(accumulate((sample * sample for sample in heard), initial=0))
    return math.sqrt(max(after - before for before, after in zip(energy, energy[window:])) / window)


def levelled(channels, decibels):
    gain = from_decibels(decibels) / max(map(loudness, channels))
    return [scaled(channel, gain) for channel in channels]
