#!/usr/bin/env python3
"""Generates the game's short sound effects as 16-bit mono WAV files in content/sounds.

Everything is synthesised from sine waves and seeded noise, so the files are ours and the same
every time: run it again after changing a recipe and commit the WAVs.

    python3 scripts/make-sounds.py            # writes content/sounds/
    python3 scripts/make-sounds.py --out DIR  # writes somewhere else (tests, experiments)
"""
import argparse
import math
import os
import random
import struct
import sys
import wave
from pathlib import Path

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from content import music, slow_motion_cue  # noqa: E402

RATE = 22050
OUT = Path(__file__).resolve().parent.parent / "content" / "sounds"


def envelope(t, attack, decay):
    """A fast rise then an exponential fall: the shape of a strike."""
    if t < attack:
        return t / attack
    return math.exp(-(t - attack) / decay)


def lowpass(samples, amount):
    out, y = [], 0.0
    for s in samples:
        y += amount * (s - y)
        out.append(y)
    return out


def render(duration, voice):
    return [voice(i / RATE) for i in range(int(duration * RATE))]


def noise(seed):
    rng = random.Random(seed)
    return lambda: rng.uniform(-1.0, 1.0)


def punch(seed, pitch, weight):
    n = noise(seed)

    def voice(t):
        body = math.sin(2 * math.pi * pitch * t * (1.0 - 0.5 * t / 0.25)) * envelope(t, 0.002, 0.06 * weight)
        crack = n() * envelope(t, 0.0005, 0.012)
        return 0.8 * body + 0.5 * crack

    return lowpass(render(0.25 * weight, voice), 0.5)


def whoosh(seed):
    n = noise(seed)
    samples = render(0.28, lambda t: n() * math.sin(math.pi * t / 0.28) ** 2)
    # A filter opening and closing sounds like air moving past.
    out, y = [], 0.0
    for i, s in enumerate(samples):
        t = i / len(samples)
        y += (0.05 + 0.35 * math.sin(math.pi * t)) * (s - y)
        out.append(0.9 * y)
    return out


def thud(seed, pitch=70, decay=0.08):
    n = noise(seed)
    return lowpass(render(0.35, lambda t: (math.sin(2 * math.pi * pitch * t) + 0.4 * n()) * envelope(t, 0.003, decay)),
                   0.25)


def coin(first=1318.5, second=1760.0):
    def voice(t):
        f = first if t < 0.07 else second
        return 0.6 * math.sin(2 * math.pi * f * t) * envelope(t if t < 0.07 else t - 0.07, 0.002, 0.09)

    return render(0.32, voice)


def click(pitch=900):
    return render(0.06, lambda t: math.sin(2 * math.pi * pitch * t) * envelope(t, 0.001, 0.012))


def jingle(notes, step):
    def voice(t):
        index = min(int(t / step), len(notes) - 1)
        local = t - index * step
        f = notes[index]
        return 0.45 * (math.sin(2 * math.pi * f * t) + 0.3 * math.sin(4 * math.pi * f * t)) * envelope(local, 0.005, 0.18)

    return render(step * len(notes) + 0.3, voice)


def write(name, samples, rate=RATE):
    peak = max(1e-6, max(abs(s) for s in samples))
    scale = 0.89 / peak
    OUT.mkdir(parents=True, exist_ok=True)
    with wave.open(str(OUT / f"{name}.wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s * scale)) * 32767)) for s in samples))


def main():
    global OUT
    parser = argparse.ArgumentParser(description="Writes the game's sound effects.")
    parser.add_argument("--out", type=Path, default=OUT, help="folder of the WAV files (default: content/sounds)")
    OUT = parser.parse_args().out
    write("Hit1", punch(1, 160, 1.0))
    write("Hit2", punch(2, 190, 0.9))
    write("Hit3", punch(3, 140, 1.1))
    write("HeavyHit", punch(4, 90, 1.6))
    write("Whoosh1", whoosh(5))
    write("Whoosh2", whoosh(6))
    write("RagdollImpact", thud(7))
    write("WallImpact", thud(8))
    write("Coin", coin())
    write("Button", click())
    # Further variants for the shuffle bags, so repeated hits, falls and clicks differ audibly.
    write("Hit4", punch(9, 175, 0.95))
    write("HeavyHit2", punch(10, 80, 1.5))
    write("HeavyHit3", punch(11, 100, 1.7))
    write("Whoosh3", whoosh(12))
    write("Whoosh4", whoosh(13))
    write("Fall2", thud(14, 58, 0.1))
    write("Fall3", thud(15, 84, 0.07))
    write("Coin2", coin(1396.9, 1864.7))
    write("Coin3", coin(1174.7, 1568.0))
    write("Button2", click(1040))
    write("Button3", click(780))
    write("Win", jingle([523.3, 659.3, 784.0, 1046.5], 0.12))
    write("Lose", jingle([392.0, 349.2, 311.1, 261.6], 0.16))
    for name, samples in slow_motion_cue.sounds(RATE).items():
        write(name, samples)
    for name, samples in music.tracks().items():
        write(name, samples, music.RATE)


if __name__ == "__main__":
    main()
