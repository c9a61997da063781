"""Sparks where a punch lands: a glowing puff at the point of impact, hot streaks thrown out along
the blow in the striker's colour that stretch with their speed, slow in the air, cool and fade,
and a splash of soft blobs in the struck fighter's own colour. Pictures are drawn here (a soft
glow and a streak), so nothing is a flat square.

feedback.py hands its fighter pieces through restyle_children() and restyle_components();
make-content.py writes textures() and materials().
"""

import math

from . import png

GLOW, STREAK = "SparkGlow", "SparkStreak"
GLOW_MATERIAL, STREAK_MATERIAL, BLOB_MATERIAL = "ImpactGlow", "ImpactStreak", "ImpactBlob"

# Share of white mixed into the striker's colour: sparks are hot. They start this many metres
# toward the camera from the blow's point, on the near side of the struck body.
HEAT = 0.3
TOWARD_EYE = 0.35

# The puff at the point of impact: a few glows that swell and fade in a sixth of a second.
PUFF = {"_startLifetime": 0.2, "_startSpeed": 1.0, "_startSpeedSpread": 0.7, "_startSize": 0.6,
        "_startSizeSpread": 0.35, "_startColor": "#fff6d8ff", "_drag": 8, "_endSize": 1.7, "_endColor": "#ffb46000",
        "count": 5}
# The streaks: fast, stretched back along their motion, slowing and cooling to nothing.
STREAKS = {"_startLifetime": 0.34, "_startSpeed": 11, "_startSpeedSpread": 0.6, "_startSize": 0.17,
           "_startSizeSpread": 0.4, "_drag": 5.5, "_endSize": 0.5, "_endColor": "#ffc08000", "_stretch": 0.07,
           "_gravityModifier": 0.5, "_shapeAngle": 55, "count": 22}
# The splash: soft blobs of the struck fighter's colour that fall, land, shrink and fade.
SPLASH = {"_startLifetime": 0.85, "_startSpeed": 3.4, "_startSpeedSpread": 0.55, "_startSize": 0.13,
          "_startSizeSpread": 0.5, "_drag": 1.2, "_endSize": 0.35, "_endColor": "#ffffff00", "count": 12}


def _glow(x, y, size):
    dx = (x + 0.5) / size * 2 - 1
    dy = (y + 0.5) / size * 2 - 1
    return math.exp(-4.5 * (dx * dx + dy * dy))


def glow_png(size=32):
    return png.encode(size, lambda x, y: (255, 255, 255, int(255 * _glow(x, y, size))))


def streak_png(size=32):
    """Bright at its head (the right-hand edge, where the particle is), tapering back to nothing."""
    def pixel(x, y):
        u = (x + 0.5) / size
        dy = (y + 0.5) / size * 2 - 1
        head = math.exp(-((1 - u) / 0.12) ** 2)
        tail = u ** 1.5
        across = math.exp(-(dy / (0.25 + 0.25 * u)) ** 2)
        a = min(1.0, (0.6 * tail + head) * across) * min(1.0, (1 - u) * 12 + 0.3)
        return (255, 255, 255, int(255 * a))
    return png.encode(size, pixel)


def textures():
    return {GLOW: glow_png(), STREAK: streak_png()}


def materials():
    return {GLOW_MATERIAL: {"type": "Material", "_color": "#ffffffff", "_shader": "Particle", "_blendMode": "Additive",
                            "_mainTexture": GLOW},
            # Blended rather than added, so a streak keeps its striker's colour over any background.
            STREAK_MATERIAL: {"type": "Material", "_color": "#ffffffff", "_shader": "Particle", "_blendMode": "Alpha",
                              "_mainTexture": STREAK},
            BLOB_MATERIAL: {"type": "Material", "_color": "#ffffffff", "_shader": "Particle", "_blendMode": "Alpha",
                            "_mainTexture": GLOW}}


def _tune(system, tuning):
    tuning = dict(tuning)
    count = tuning.pop("count")
    system.update(tuning)
    system["_bursts"] = [{"time": 0, "count": count}]
    system["_maxParticles"] = max(system.get("_maxParticles", 0), count * 3)


def streaks():
    system = {"type": "ParticleSystem", "_duration": 0.1, "_looping": False, "_playOnAwake": False,
              "_rateOverTime": 0, "_shape": "Cone", "_shapeRadius": 0.03, "_material": STREAK_MATERIAL}
    _tune(system, STREAKS)
    return {"name": "Sparks", "components": [system]}


def restyle_children(children):
    """The fighter's burst becomes the glowing puff, its splash soft blobs; the streaks join them."""
    for child in children:
        system = next((c for c in child.get("components", []) if c["type"] == "ParticleSystem"), None)
        if child.get("name") == "PunchBurst" and system:
            _tune(system, PUFF)
            system["_material"] = GLOW_MATERIAL
        elif child.get("name") == "Splash" and system:
            _tune(system, SPLASH)
            system["_material"] = BLOB_MATERIAL
    return children + [streaks()]


def restyle_components(components, root, torso):
    """The splash takes the fighter's colour from ImpactSparks (keeping its soft picture) rather
    than the body's material; ImpactSparks throws the streaks."""
    for component in components:
        if component["type"] == "JellyBloodEffect":
            component["_changeMaterials"] = False
    return components + [{"type": "ImpactSparks", "_healthSystem": root, "_unitRenderer": torso,
                          "_streaks": f"{root}/Sparks", "_ownColored": [f"{root}/Splash"], "_heat": HEAT,
                          "_towardEye": TOWARD_EYE}]
