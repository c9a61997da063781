"""The game's music: a looping track per level and one for the menus, composed here from a few
rules (a chord progression, a bass line, drums and a seeded melody over the chords) and rendered
from sine waves and seeded noise, so the files are ours and the same on every run.

make-sounds.py writes the tracks (tracks()) as WAV files beside the effects; make-content.py puts the
player in the game scene (game_scene_objects()) and each level's track in its scene
(decorate_level_scene()). Tracks are short loops at a modest rate, so they stay small; every note's
tail wraps round to the loop's start, so the seam is not heard.
"""

import math
import random

RATE = 11025
# The music's share of full volume: under the effects, whose sources play at 0.7 to 1.
VOLUME = 0.28
MENU_TRACK = "MusicMenu"

# Semitones of each scale above its root.
SCALES = {"minor": [0, 2, 3, 5, 7, 8, 10], "dorian": [0, 2, 3, 5, 7, 9, 10], "major": [0, 2, 4, 5, 7, 9, 11],
          "mixolydian": [0, 2, 4, 5, 7, 9, 10]}

# name: (root MIDI note, scale, beats a minute, chords as scale degrees, drum feel, melody seed, lead).
TRACKS = {
    MENU_TRACK: (57, "major", 96, [0, 5, 3, 4], "soft", 11, "bell"),
    "MusicLevel1": (57, "minor", 120, [0, 5, 2, 6], "straight", 1, "square"),
    "MusicLevel2": (52, "dorian", 124, [0, 3, 0, 4], "straight", 2, "saw"),
    "MusicLevel3": (55, "minor", 128, [0, 6, 5, 4], "drive", 3, "square"),
    "MusicLevel4": (50, "minor", 132, [0, 2, 6, 4], "drive", 4, "saw"),
    "MusicLevel5": (53, "dorian", 136, [0, 6, 3, 4], "break", 5, "square"),
    "MusicLevel6": (48, "minor", 140, [0, 5, 6, 4], "break", 6, "saw"),
    "MusicBonus1": (60, "mixolydian", 126, [0, 6, 3, 0], "straight", 7, "bell"),
}
BARS = 4
BEATS_PER_BAR = 4

# Kick, snare and hat steps of a bar of eight eighths, by feel.
DRUMS = {
    "soft": ("x.......", "....x...", "..x...x."),
    "straight": ("x...x...", "..x...x.", "xxxxxxxx"),
    "drive": ("x..xx...", "..x...x.", "xxxxxxxx"),
    "break": ("x..x..x.", "..x...xx", "x.xxx.xx"),
}


def frequency(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


def note_of(root, scale, degree):
    steps = SCALES[scale]
    octave, index = divmod(degree, len(steps))
    return root + 12 * octave + steps[index]


def add(buffer, start, samples):
    """Mixes samples in from start, wrapping round the end so the loop carries every tail."""
    n = len(buffer)
    for i, s in enumerate(samples):
        buffer[(start + i) % n] += s


def tone(freq, seconds, shape, attack=0.005, decay=0.25):
    out = []
    step = 2 * math.pi * freq / RATE
    for i in range(int(seconds * RATE)):
        t = i / RATE
        phase = step * i
        if shape == "square":
            wave = math.sin(phase) + math.sin(3 * phase) / 3 + math.sin(5 * phase) / 5
        elif shape == "saw":
            wave = math.sin(phase) + math.sin(2 * phase) / 2 + math.sin(3 * phase) / 3 + math.sin(4 * phase) / 4
        elif shape == "bell":
            wave = math.sin(phase) + 0.35 * math.sin(2.01 * phase) * math.exp(-t * 6)
        else:
            wave = math.sin(phase)
        envelope = t / attack if t < attack else math.exp(-(t - attack) / decay)
        out.append(wave * envelope)
    return out


def kick():
    return [math.sin(2 * math.pi * (50 + 90 * math.exp(-i / RATE * 30)) * i / RATE) * math.exp(-i / RATE * 9)
            for i in range(int(0.25 * RATE))]


def noise_hit(seed, seconds, decay, tone_mix=0.0, tone_freq=180):
    rng = random.Random(seed)
    out, y = [], 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        n = rng.uniform(-1, 1)
        y = n - 0.6 * y  # a rough high-pass: hats and snares are bright
        body = tone_mix * math.sin(2 * math.pi * tone_freq * t)
        out.append((0.6 * y + body) * math.exp(-t / decay))
    return out


def melody(seed, chords, scale_len):
    """Eighth-note steps of one loop: (step, degree, length in eighths); chord tones on strong beats."""
    rng = random.Random(seed)
    notes = []
    motif = [rng.choice([0, 2, 4, 2, 1, 3]) for _ in range(8)]
    rests = [rng.random() < 0.3 for _ in range(8)]
    for bar, chord in enumerate(chords):
        for step in range(8):
            if rests[step] and step % 2:
                continue
            degree = chord + motif[step]
            if step % 4 == 0:
                degree = chord + rng.choice([0, 2, 4])
            if bar == len(chords) - 1 and step >= 6:
                degree = chord + (0 if step == 6 else 4)  # the phrase closes, then leads back in
            length = 2 if step % 4 == 0 and rng.random() < 0.5 else 1
            notes.append((bar * 8 + step, degree, length))
    return notes


def track(name):
    root, scale, bpm, chords, feel, seed, lead = TRACKS[name]
    beat = 60.0 / bpm
    eighth = beat / 2
    length = int(round(BARS * BEATS_PER_BAR * beat * RATE))
    mix = [0.0] * length
    at = lambda step: int(round(step * eighth * RATE))
    kick_s, snare_s, hat_s = kick(), noise_hit(seed * 7 + 1, 0.2, 0.06, 0.5), noise_hit(seed * 7 + 2, 0.05, 0.012)
    kicks, snares, hats = DRUMS[feel]
    pad_gain = 0.07 if feel == "soft" else 0.05
    for bar, chord in enumerate(chords):
        for step in range(8):
            s = bar * 8 + step
            if kicks[step] == "x":
                add(mix, at(s), [0.55 * v for v in kick_s])
            if snares[step] == "x":
                add(mix, at(s), [0.3 * v for v in snare_s])
            if hats[step] == "x":
                add(mix, at(s), [(0.12 if step % 2 else 0.16) * v for v in hat_s])
            # The bass walks root, root, fifth, octave on the eighths.
            bass_degree = chord + (0, 0, 4, 7, 0, 0, 4, 2)[step] - 7
            bass_gain = 0.28 if feel != "soft" or step % 2 == 0 else 0.0
            if bass_gain:
                add(mix, at(s), [bass_gain * v for v in tone(frequency(note_of(root, scale, bass_degree)),
                                                              eighth * 0.95, "saw", 0.004, eighth * 0.6)])
        # A soft chord under everything, one per bar.
        for offset in (0, 2, 4):
            f = frequency(note_of(root, scale, chord + offset))
            add(mix, at(bar * 8), [pad_gain * v for v in tone(f, BEATS_PER_BAR * beat, "sine", 0.08, beat * 3)])
    lead_gain = 0.16 if lead == "bell" else 0.11
    for step, degree, steps in melody(seed, chords, len(SCALES[scale])):
        f = frequency(note_of(root + 12, scale, degree))
        add(mix, at(step), [lead_gain * v for v in tone(f, eighth * steps * 1.6, lead, 0.006, eighth * steps * 0.7)])
    return smooth(mix)


def smooth(samples):
    """A gentle low-pass over the loop (started from its own end, so the seam matches)."""
    y = samples[-1]
    out = []
    for s in samples:
        y += 0.55 * (s - y)
        out.append(y)
    return out


def tracks():
    """name -> mono samples at RATE, for every track."""
    return {name: track(name) for name in TRACKS}


def level_track(scene_name):
    return f"Music{scene_name}"


# ----------------------------------------------------------------------------------------------
# Content


def game_scene_objects(controller="Controller"):
    """The player at the game scene's root, so it can outlive the scene's reloads."""
    return [{"name": "Music", "components": [
        {"type": "AudioSource", "_volume": VOLUME, "_loop": True},
        {"type": "MusicPlayer", "_source": "Music", "_states": controller, "_menuTrack": MENU_TRACK}]}]


def add_to_game_scene(scene):
    scene["objects"].extend(game_scene_objects())
    return scene


def decorate_level_scene(name, scene):
    if level_track(name) in TRACKS:
        scene["objects"].append({"name": "LevelMusic", "components": [
            {"type": "LevelMusic", "_track": level_track(name)}]})
    return scene
