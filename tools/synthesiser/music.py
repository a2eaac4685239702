"""The music loop: an easy tune that leaves room for the effects, and rests for a while before it comes round."""

import math

from effects import levelled, reverb
from instruments import bass, bell, burst, drum, marimba, pad, piano, pop
from samples import looped, mix

LOUDNESS = -18
BEAT = 60 / 100
BAR = 4 * BEAT
SWING = 0.56
ROOM_SIZES = (1, 1.13)

# Name -> root, second bass note, voicing.
CHORDS = {
    "C": ("C3", "G2", "G3 C4 E4"),
    "Dm": ("D3", "A2", "A3 C4 F4"),
    "Em": ("E2", "B2", "G3 D4 E4"),
    "F": ("F2", "C3", "A3 C4 F4"),
    "G": ("G2", "D3", "G3 B3 D4"),
    "Am": ("A2", "E2", "G3 C4 E4"),
}

# A bar is its chord and eight eighth notes; a dot is a rest.
THEME = [
    ("C", "E5 .  G5 .  .  E5 D5 C5"),
    ("Am", "E5 .  .  A4 .  .  C5 D5"),
    ("F", "C5 .  A5 .  .  G5 E5 C5"),
    ("G", "D5 .  .  .  .  .  G4 A4"),
]
QUESTION = [
    ("Em", "B4 .  E5 .  .  G5 E5 D5"),
    ("Am", "C5 .  .  E5 .  .  A4 C5"),
    ("Dm", "D5 .  F5 .  E5 D5 .  C5"),
    ("G", "D5 .  .  .  .  .  .  . "),
]
ANSWER = [
    ("F", "A4 .  C5 .  .  F5 G5 A5"),
    ("G", "G5 .  .  D5 .  .  E5 D5"),
    ("C", "C5 .  .  G4 .  E5 .  D5"),
    ("C", "C5 .  .  .  .  .  .  . "),
]
BRIDGE = [
    ("F", "A5 .  .  G5 A5 .  C6 . "),
    ("G", "B5 .  .  G5 .  .  D5 . "),
    ("Em", "G5 .  .  E5 G5 .  B5 . "),
    ("Am", "A5 .  .  E5 .  .  C5 . "),
    ("Dm", "F5 .  .  E5 F5 .  A5 . "),
    ("Em", "G5 .  .  E5 .  .  G5 . "),
    ("F", "A5 .  .  G5 A5 .  C6 . "),
    ("G", "D6 .  .  .  G5 .  .  . "),
]
LULL = [
    ("Am", "E5 .  .  .  .  .  .  . "),
    ("F", ".  .  C5 .  A5 .  .  . "),
    ("C", "G5 .  .  .  .  .  .  . "),
    ("G", ".  .  B4 .  D5 .  .  . "),
    ("Am", "C5 .  .  .  .  .  E5 . "),
    ("F", "A5 .  .  .  .  .  .  . "),
    ("Dm", "F5 .  .  .  E5 .  .  . "),
    ("G", "D5 .  .  .  .  .  .  . "),
]


# Each player turns a chord into one bar of (eighth, gain, pan from -1 to 1, sound).
def bass_line(chord):
    root, second, _ = CHORDS[chord]
    return [(0, 0.55, 0, bass(root, 0.85)), (3, 0.35, 0, bass(root, 0.3)), (4, 0.45, 0, bass(second, 0.85))]


def voicing(chord):
    return CHORDS[chord][2].split()


def off_beat_chords(chord):
    return [(eighth, gain, -0.4, piano(note, 0.6)) for eighth, gain in ((2, 0.17), (5, 0.13)) for note in voicing(chord)]


def broken_chords(chord):
    notes = voicing(chord)
    return [(eighth, 0.2, 0.5, marimba(notes[step])) for eighth, step in ((1, 0), (2, 1), (3, 2), (5, 1), (6, 2), (7, 1))]


def held_chords(chord):
    return [(0, 0.1, pan, pad(note, BAR * 1.25)) for note, pan in zip(voicing(chord), (-0.6, 0, 0.6))]


def held_bass(chord):
    return [(0, 0.4, 0, bass(CHORDS[chord][0], BAR))]


def shaker(_chord):
    return [(eighth, 0.1 if eighth % 2 else 0.05, 0.4, burst(5500, 5000, 0.09)) for eighth in range(8)]


def drums(_chord):
    knock = pop("C6", "G5", 0.05)
    return [(0, 0.3, 0, drum()), (2, 0.11, -0.3, knock), (4, 0.24, 0, drum()), (6, 0.11, -0.3, knock)]


# Bars, who plays the tune and how loudly, and who plays along.
ARRANGEMENT = [
    (THEME + QUESTION, marimba, 0.6, [bass_line, off_beat_chords, held_chords, shaker]),
    (THEME + ANSWER, marimba, 0.6, [bass_line, off_beat_chords, held_chords, shaker, drums]),
    (BRIDGE, bell, 0.42, [bass_line, broken_chords, held_chords, shaker, drums]),
    (THEME + ANSWER, piano, 0.42, [bass_line, off_beat_chords, broken_chords, shaker, drums]),
    (LULL, bell, 0.38, [held_bass, broken_chords, held_chords]),
]


def _bars():
    for bars, lead, gain, players in ARRANGEMENT:
        for chord, tune in bars:
            melody = [
                (eighth, gain * (0.8 if eighth % 2 else 1), 0.1, lead(note))
                for eighth, note in enumerate(tune.split())
                if note != "."
            ]
            yield melody + [note for player in players for note in player(chord)]


def _channel(bars, side, room_size):
    layers = [
        (number * BAR + (eighth // 2 + eighth % 2 * SWING) * BEAT, gain * math.sqrt((1 + side * pan) / 2), sound)
        for number, bar in enumerate(bars)
        for eighth, gain, pan, sound in bar
    ]
    return looped(reverb(mix(*layers), seconds=1.7, amount=0.4, size=room_size), len(bars) * BAR)


def render():
    """The loop's left and right channels."""
    bars = list(_bars())
    return levelled([_channel(bars, side, size) for side, size in zip((-1, 1), ROOM_SIZES)], LOUDNESS)
