"""Synthesises the game's sounds into assets/audio."""

import argparse
import shutil
import struct
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

import music
import sounds
from samples import RATE, peak, to_decibels

MUSIC = "music"
FULL_SCALE = 32767
# Sounds are added up as they play, so each leaves room for the others.
HIGHEST_PEAK = -3


def write_wave(path, channels):
    values = [round(sample * FULL_SCALE) for frame in zip(*channels) for sample in frame]
    with wave.open(str(path), "wb") as file:
        file.setnchannels(len(channels))
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(struct.pack(f"={len(values)}h", *values))


def write_vorbis(path, channels):
    with tempfile.NamedTemporaryFile(suffix=".wav") as source:
        write_wave(source.name, channels)
        # Without a fixed serial number every run would give a different file.
        subprocess.run(["oggenc", "--quiet", "--quality=5", "--serial=1", "-o", path, source.name], check=True)


def synthesise(name, folder):
    channels = music.render() if name == MUSIC else sounds.render(name)
    highest = to_decibels(max(map(peak, channels)))
    if highest > HIGHEST_PEAK:
        sys.exit(f"{name} peaks at {highest:.1f} dB, above {HIGHEST_PEAK} dB: make it softer or less sharp.")
    if name == MUSIC:
        write_vorbis(folder / f"{name}.ogg", channels)
    else:
        write_wave(folder / f"{name}.wav", channels)
    print(f"{name:16}{len(channels[0]) / RATE:6.2f} s   peak {highest:5.1f} dB")


def main():
    known = [*sounds.SOUNDS, MUSIC]
    parser = argparse.ArgumentParser(prog="synthesiser", description=__doc__)
    parser.add_argument("names", nargs="*", metavar="NAME", help=f"any of {', '.join(known)} (default: all)")
    parser.add_argument("--output", type=Path, default=Path(__file__).resolve().parents[2] / "assets" / "audio")
    arguments = parser.parse_args()

    names = arguments.names or known
    if unknown := [name for name in names if name not in known]:
        parser.error(f"no such sound: {', '.join(unknown)}")
    if MUSIC in names and not shutil.which("oggenc"):
        parser.error("the music needs oggenc, from the package vorbis-tools")

    arguments.output.mkdir(parents=True, exist_ok=True)
    for name in names:
        synthesise(name, arguments.output)


if __name__ == "__main__":
    main()
