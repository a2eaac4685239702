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
        (0, 0.25, burst(4200, 2600, 0.22)),
        (0.22, 0.6, pop("G4", "C3")),
        (0.22, 1, whoosh(450, 3400, 0.45, width=0.35)),
        (0.24, 0.2, buzz("G4", "G6", 0.38, 45)),
    ]),
    "bomb": (EVENT, [
        (0, 0.18, whoosh(2400, 4600, 0.3, width=0.3)),
        (0.29, 0.8, drum(0.7)),
        (0.29, 0.8, burst(1100, 120, 0.8)),
        (0.35, 0.4, whoosh(420, 110, 0.55)),
    ]),
    "big_bomb": (FANFARE, [
        *((start, 0.7, drum(0.8)) for start in (0, 0.15)),
        (0, 0.8, burst(1400, 100, 1)),
        (0.02, 0.4, bass("C2", 0.9)),
        (0.15, 0.5, whoosh(380, 80, 0.9)),
    ]),
    "combo": (EVENT, [
        (0, 0.7, whoosh(500, 4200, 0.2)),
        (0, 0.6, run(lambda note: marimba(note, 0.25), "C5 E5 G5 C6", 0.04)),
        (0.17, 0.4, burst(2600, 600, 0.2)),
        (0.37, 0.6, drum(0.5)),
        (0.37, 0.6, whoosh(600, 3200, 0.45, width=0.35)),
        (0.37, 0.9, run(lambda note: bell(note, 0.8), "C6 E6 G6 C7", 0.025)),
    ]),
    "big_lightning": (FANFARE, [
        *((start, 0.6, burst(4200, 800, 0.25)) for start in (0, 0.15, 0.3)),
        (0, 0.5, buzz("G6", "G3", 0.6, 60)),
        (0.05, 0.6, drum(0.7)),
        (0.3, 0.6, run(lambda note: bell(note, 0.5), "G6 E6 C7 A6 D7 G6 E7", 0.05)),
    ]),
    "propeller_hit": (FREQUENT, [
        (0, 0.8, drum(0.25)),
        (0, 0.7, burst(2400, 500, 0.25)),
        (0.01, 0.5, pop("C5", "G5")),
    ]),
    "charge": (FAINT, [
        (0, 0.6, pop("E5", "A5", 0.08)),
        (0.03, 1, bell("E6", 0.35)),
    ]),
    "zap": (FAINT, [
        (0, 0.8, burst(4400, 1200, 0.18)),
        (0, 0.6, buzz("G6", "G4", 0.4, 70)),
    ]),
    "splat": (FAINT, [
        (0, 0.8, burst(1800, 350, 0.16)),
        (0, 1, pop("G4", "C4", 0.1)),
        (0.07, 0.5, pop("C5", "G5", 0.09)),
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
        (0.1, 0.3, whoosh(500, 1500, 0.22)),
        (0.3, 0.8, drum()),
        (0.3, 0.7, marimba("G4", 0.3)),
        (0.31, 0.6, burst(2600, 700, 0.25)),
    ]),
    "shuffle": (EVENT, [
        (0, 0.5, whoosh(500, 2200, 0.45)),
        (0.35, 0.5, whoosh(2200, 600, 0.5)),
        (0.05, 1, run(lambda note: marimba(note, 0.3), "C5 G5 D5 A5 E5 C6 G5 D6 A5 C6", 0.07)),
    ]),
    "thunder": (EVENT, [
        (0, 0.5, whoosh(110, 420, 0.8)),
        (0.25, 0.15, buzz("G3", "G5", 0.5, 60)),
        (0.78, 0.7, burst(3400, 700, 0.25)),
        (0.85, 0.8, burst(1500, 150, 0.6)),
        (0.85, 0.6, drum(0.6)),
    ]),
    "mr_x": (EVENT, [
        (0, 0.6, run(lambda note: marimba(note, 0.25), "A3 C4 E4", 0.06)),
        (0.24, 0.8, whoosh(3200, 700, 0.18)),
        (0.52, 0.8, whoosh(700, 3200, 0.18)),
        (0.74, 0.8, run(marimba, "A4 C5 E5 B5", 0.025)),
        (1.3, 0.6, drum()),
        (1.3, 0.6, burst(2200, 400, 0.25)),
    ]),
    "paint_brush": (EVENT, [
        (0.04, 0.7, whoosh(700, 2400, 0.3, width=0.9)),
        (0.4, 0.7, whoosh(2400, 700, 0.3, width=0.9)),
        (0.1, 0.8, run(lambda note: pop("C4", note, 0.16), "G4 C5 E5 G5 A5 C6", 0.11)),
    ]),
    "salvo": (EVENT, [
        (0, 0.4, run(lambda note: marimba(note, 0.15), "A5 A5", 0.2)),
        (0.25, 0.7, whoosh(500, 3000, 0.6, width=0.3)),
        *((start, 0.8, drum()) for start in (0.78, 0.87, 0.96)),
        *((start, 0.7, burst(1700, 250, 0.3)) for start in (0.78, 0.87, 0.96)),
    ]),
    "versus": (FANFARE, [
        (0, 0.7, whoosh(400, 3400, 0.2)),
        (0.18, 1, drum(0.8)),
        (0.18, 0.7, burst(3000, 200, 0.6)),
        (0.18, 0.6, run(piano, "A2 A3 E4 A4", 0.005)),
        *((start, gain, drum(0.25)) for start, gain in ((0.9, 0.5), (1.08, 0.35), (1.5, 0.65), (1.68, 0.45))),
        *((start, 0.6, drum(0.2)) for start in (2.05, 2.2, 2.35)),
        (1.7, 0.35, whoosh(300, 3000, 0.85)),
        (2.5, 0.7, run(bell, "C5 G5 C6", 0.015)),
        (2.5, 0.5, bass("C3", 0.7)),
    ]),
    "bonus": (EVENT, [
        (0, 0.7, pop("E5", "C6")),
        (0.1, 0.8, run(lambda note: bell(note, 0.4), "G6 C7", 0.08)),
        (2.5, 0.6, run(lambda note: bell(note, 0.3), "C6 E6 G6 A6 C7", 0.1)),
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
