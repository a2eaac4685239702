"""The table of sound effects: file name -> loudness and layers, each (start in seconds, gain, sound)."""

from effects import faded, high_pass, levelled, reverb, trimmed
from instruments import bass, bell, burst, buzz, drum, marimba, pad, piano, pop, run, whoosh
from samples import mix

# Loudness in dB. The more often a sound plays, and the more of it at once, the softer it is.
FAINT, FREQUENT, EVENT, FANFARE = -28, -22, -20, -18.5

RUMBLE_CUT = 35

SOUNDS = {
    "click": (FAINT, [
        (0, 1, pop("C5", "G5", 0.08)),
        (0, 0.3, marimba("G5", 0.1)),
    ]),
    "gravity": (FAINT, [
        (0, 0.5, whoosh(900, 450, 0.2)),
        (0.10, 1, pop("A4", "E4", 0.09)),
        (0.17, 0.6, pop("G4", "C4", 0.1)),
    ]),
    "match": (FREQUENT, [
        (0, 0.9, pop("G4", "C5")),
        (0, 0.2, burst(3200, 1800, 0.1)),
        (0.02, 0.8, run(lambda note: bell(note, 0.4), "E5 G5 C6", 0.04)),
    ]),
    "special_piece": (EVENT, [
        (0, 0.4, whoosh(500, 3000, 0.3)),
        (0.12, 1, run(lambda note: bell(note, 0.6), "G5 D6 G6", 0.05)),
    ]),
    "extra_move": (EVENT, [
        (0, 0.7, pop("C5", "G5")),
        (0.03, 0.7, bell("G5", 0.4)),
        (0.13, 1, bell("C6", 0.7)),
        (0.13, 0.35, bell("E6", 0.7)),
    ]),
    "booster_ready": (EVENT, [
        (0, 0.25, whoosh(400, 3200, 0.5)),
        (0, 0.8, run(marimba, "C5 E5 G5 A5", 0.06)),
        (0.26, 1, run(bell, "C6 E6 G6", 0.02)),
    ]),
    "rocket": (EVENT, [
        (0, 0.6, pop("G4", "C3")),
        (0, 1, whoosh(450, 3400, 0.55, width=0.35)),
        (0.02, 0.2, buzz("G4", "G6", 0.45, 45)),
    ]),
    "bomb": (EVENT, [
        (0, 0.8, drum(0.7)),
        (0, 0.8, burst(1100, 120, 0.8)),
        (0.06, 0.4, whoosh(420, 110, 0.55)),
    ]),
    "propeller": (EVENT, [
        (0, 0.6, pop("E4", "C5")),
        (0, 0.8, buzz("G3", "E5", 0.7, 24)),
        (0.05, 0.5, whoosh(600, 1800, 0.65)),
    ]),
    "lightning": (EVENT, [
        (0, 0.7, burst(3800, 900, 0.3)),
        (0, 0.5, buzz("C6", "C4", 0.4, 55)),
        (0.12, 0.7, run(lambda note: bell(note, 0.4), "G6 D6 E6 A5 C6 G6", 0.065)),
    ]),
    "hammer": (EVENT, [
        (0, 0.3, whoosh(500, 1500, 0.2)),
        (0.18, 0.8, drum()),
        (0.18, 0.7, marimba("G4", 0.4)),
        (0.19, 0.6, burst(2600, 700, 0.25)),
    ]),
    "shuffle": (EVENT, [
        (0, 0.5, whoosh(500, 2200, 0.45)),
        (0.35, 0.5, whoosh(2200, 600, 0.5)),
        (0.05, 1, run(lambda note: marimba(note, 0.3), "C5 G5 D5 A5 E5 C6 G5 D6 A5 C6", 0.07)),
    ]),
    "thunder": (EVENT, [
        (0, 0.7, burst(3400, 700, 0.25)),
        (0, 0.3, buzz("G5", "G3", 0.25, 60)),
        (0.09, 0.8, burst(1500, 150, 0.9)),
        (0.09, 0.6, drum(0.7)),
        (0.25, 0.6, whoosh(260, 90, 1)),
    ]),
    "mr_x": (EVENT, [
        (0, 0.8, whoosh(3200, 700, 0.18)),
        (0.16, 0.8, whoosh(700, 3200, 0.18)),
        (0.34, 0.5, drum()),
        (0.34, 0.9, run(marimba, "A4 C5 E5 B5", 0.025)),
    ]),
    "paint_brush": (EVENT, [
        (0, 0.6, whoosh(700, 2400, 0.35, width=0.9)),
        (0.22, 0.5, burst(1600, 400, 0.22)),
        (0.22, 1, run(lambda note: pop("C4", note, 0.16), "G4 E5 C5 A5 C6", 0.075)),
    ]),
    "salvo": (EVENT, [
        *((start, 0.8, drum()) for start in (0, 0.15, 0.3)),
        *((start, 0.7, burst(1700, 250, 0.3)) for start in (0, 0.15, 0.3)),
        (0.1, 0.6, whoosh(600, 2800, 0.7, width=0.3)),
    ]),
    "win": (FANFARE, [
        (0, 0.8, run(marimba, "G4 C5 E5 G5", 0.11)),
        (0.50, 0.7, run(marimba, "F5 A5", 0.01)),
        (0.68, 0.7, run(marimba, "G5 B5", 0.01)),
        (0.88, 1, run(bell, "E5 G5 C6", 0.015)),
        (0.88, 0.4, bass("C3", 1)),
        *((0.8, 0.14, pad(note, 1.3)) for note in ("C4", "G4", "E5")),
        (1.15, 0.3, run(bell, "E6 G6 C7", 0.09)),
    ]),
    "lose": (EVENT, [
        (0, 1, run(piano, "E5 D5 B4", 0.22)),
        (0.7, 1, run(piano, "A3 E4 A4 C5", 0.03)),
        (0.7, 0.4, bass("A2", 1)),
    ]),
}


def render(name):
    """The effect's one channel, in the small room that all effects share."""
    decibels, layers = SOUNDS[name]
    sound = high_pass(reverb(mix(*layers), seconds=0.6, amount=0.25), RUMBLE_CUT)
    return levelled([faded(trimmed(sound), 0.001, 0.02)], decibels)
