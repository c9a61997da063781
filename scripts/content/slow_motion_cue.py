"""The cue of slow motion: a blue vignette that closes in while the game runs slowly, a deep
falling whoosh as it starts and a short rising one as normal speed comes back.

make-sounds.py writes the two sounds (sounds()); make-content.py writes the vignette picture
(vignette_png()) and puts the cue over the game screen (add_to_game_scene()).
"""

import math
import random

from . import png

VIGNETTE = "SlowMotionVignette"
SOUND_IN, SOUND_OUT = "SlowMotionIn", "SlowMotionOut"
# The overlay's colour at its strongest (its alpha scales the picture's), and its fades in real seconds.
TINT = "#1f3a8ccc"
FADE_IN_SECONDS = 0.12
FADE_OUT_SECONDS = 0.35
VOLUME_IN, VOLUME_OUT = 0.85, 0.7


def vignette_png(size=64):
    """White, clear in the middle, thickening toward the edges, with a faint wash everywhere."""
    def pixel(x, y):
        dx = (x + 0.5) / size * 2 - 1
        dy = (y + 0.5) / size * 2 - 1
        r = math.sqrt(dx * dx + dy * dy) / math.sqrt(2)
        t = min(1.0, max(0.0, (r - 0.3) / 0.6))
        edge = t * t * (3 - 2 * t)
        return (255, 255, 255, int(255 * (0.12 + 0.88 * edge)))
    return png.encode(size, pixel)


def _sweep(rate, seconds, start_hz, end_hz, seed, noise_share):
    rng = random.Random(seed)
    out, y, phase = [], 0.0, 0.0
    n = int(seconds * rate)
    for i in range(n):
        u = i / n
        f = start_hz * (end_hz / start_hz) ** u
        phase += 2 * math.pi * f / rate
        # Air through a filter that follows the pitch: higher pitch, brighter air.
        y += min(1.0, f / 1500) * (rng.uniform(-1, 1) - y)
        body = math.sin(phase) + 0.3 * math.sin(2 * phase)
        envelope = math.sin(math.pi * min(1.0, u * 1.6)) ** 2 if u < 0.625 else (1 - u) / 0.375
        out.append(((1 - noise_share) * body + noise_share * y) * envelope)
    return out


def sounds(rate):
    """name -> mono samples at rate."""
    return {SOUND_IN: _sweep(rate, 0.7, 420, 70, 21, 0.45), SOUND_OUT: _sweep(rate, 0.35, 110, 520, 22, 0.5)}


def cue(root="Screens/SlowMotionCue"):
    full = {"type": "RectTransform", "_anchorMin": [0, 0], "_anchorMax": [1, 1], "_sizeDelta": [0, 0],
            "_anchoredPosition": [0, 0], "_pivot": [0.5, 0.5]}

    def speaker(name, clip, volume):
        return {"name": name, "components": [{"type": "AudioSource", "_clip": clip, "_volume": volume}]}
    play = lambda name: {"target": f"{root}/{name}", "component": "AudioSource", "method": "Play"}
    return {"name": "SlowMotionCue", "components": [
        full, {"type": "SlowMotionCue", "_overlay": f"{root}/Vignette", "_tint": TINT,
               "_fadeInSeconds": FADE_IN_SECONDS, "_fadeOutSeconds": FADE_OUT_SECONDS,
               "_onSlowStart": [play("In")], "_onSlowEnd": [play("Out")]}],
            "children": [
                {"name": "Vignette", "active": False, "components": [
                    full, {"type": "UiImage", "_sprite": VIGNETTE, "_color": "#ffffff00", "_raycastTarget": False}]},
                speaker("In", SOUND_IN, VOLUME_IN), speaker("Out", SOUND_OUT, VOLUME_OUT)]}


def add_to_game_scene(scene):
    """Over the game screen and under the fade (the last of the screens)."""
    screens = next(o for o in scene["objects"] if o.get("name") == "Screens")
    children = screens["children"]
    at = next((i for i, c in enumerate(children) if c.get("name") == "Fade"), len(children))
    children.insert(at, cue())
    return scene
