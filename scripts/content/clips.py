"""Keyframed clips of the fighter rig.

Angles are Euler degrees. Seen from the camera (+x), a negative x rotation swings a hanging arm or
leg forward (toward +z, the way the fighter faces) and leans the spine back; a positive one leans
forward. Every attack has a wind-up (anticipation), a fast strike, a short hold on the hit and a
slower recovery (follow-through) back to the guard.
"""

GUARD = {
    "Spine": (8, 0, 0),
    "Chest": (4, -12, 0),
    "Head": (-10, 10, 0),
    "UpperArmL": (-45, 0, -8),
    "LowerArmL": (-115, 0, 0),
    "UpperArmR": (-30, 0, 8),
    "LowerArmR": (-125, 0, 0),
    "UpperLegL": (-18, 0, -3),
    "LowerLegL": (22, 0, 0),
    "FootL": (-4, 0, 0),
    "UpperLegR": (14, 0, 3),
    "LowerLegR": (18, 0, 0),
    "FootR": (-30, 0, 0),
}
HIPS_GUARD_Y = 0.95


def merge(*poses):
    out = {}
    for p in poses:
        out.update(p)
    return out


def clip(length, keys, loop=False, hips=None, root=None, interpolation="smooth"):
    """keys: list of (time, pose dict). hips: list of (time, y) or (time, y, z)."""
    bones = {}
    names = sorted({b for _, pose in keys for b in pose})
    for name in names:
        track = []
        last = None
        for t, pose in keys:
            value = pose.get(name, last if last is not None else GUARD.get(name, (0, 0, 0)))
            track.append([round(t, 4)] + [float(v) for v in value])
            last = value
        bones[name] = {"rotation": track}
    if hips:
        bones.setdefault("Hips", {})["position"] = [
            [round(k[0], 4), 0, k[1], k[2] if len(k) > 2 else 0] for k in hips]
    out = {"length": length, "loop": loop, "interpolation": interpolation, "bones": bones}
    if root:
        out["rootPosition"] = [[round(t, 4), 0, 0, z] for t, z in root]
    return out


def full(pose):
    return merge(GUARD, pose)


def idle():
    breathe = full({"Chest": (6, -12, 0)})
    return clip(1.6, [(0, full({})), (0.8, breathe), (1.6, full({}))], loop=True,
                hips=[(0, HIPS_GUARD_Y), (0.8, HIPS_GUARD_Y - 0.03), (1.6, HIPS_GUARD_Y)])


def run():
    a = full({"Spine": (16, 0, 0), "UpperLegL": (-50, 0, 0), "LowerLegL": (30, 0, 0), "UpperLegR": (35, 0, 0),
              "LowerLegR": (70, 0, 0), "UpperArmL": (30, 0, -8), "LowerArmL": (-90, 0, 0),
              "UpperArmR": (-60, 0, 8), "LowerArmR": (-100, 0, 0), "FootR": (-20, 0, 0), "FootL": (0, 0, 0)})
    b = full({"Spine": (16, 0, 0), "UpperLegR": (-50, 0, 0), "LowerLegR": (30, 0, 0), "UpperLegL": (35, 0, 0),
              "LowerLegL": (70, 0, 0), "UpperArmR": (30, 0, 8), "LowerArmR": (-90, 0, 0),
              "UpperArmL": (-60, 0, -8), "LowerArmL": (-100, 0, 0), "FootL": (-20, 0, 0), "FootR": (0, 0, 0)})
    # 1.2 m per 0.5 s loop: 2.4 m/s at speed 1.
    return clip(0.5, [(0, a), (0.25, b), (0.5, a)], loop=True,
                hips=[(0, 0.97), (0.125, 1.02), (0.25, 0.97), (0.375, 1.02), (0.5, 0.97)],
                root=[(0, 0), (0.5, 1.2)])


def dash():
    lean = full({"Spine": (30, 0, 0), "Chest": (10, -20, 0), "UpperLegL": (-60, 0, 0), "LowerLegL": (50, 0, 0),
                 "UpperLegR": (40, 0, 0), "LowerLegR": (40, 0, 0), "UpperArmL": (-60, 0, -10),
                 "UpperArmR": (-20, 0, 10)})
    return clip(0.3, [(0, lean), (0.3, lean)], loop=True, hips=[(0, 0.9), (0.3, 0.9)])


def strike(length, windup, hit, recover_to=None, hips=None, step=0.15):
    """A punch: guard -> wind-up -> strike (at 40 % of the clip) -> hold -> guard."""
    t_wind, t_hit, t_hold = length * 0.25, length * 0.4, length * 0.55
    keys = [(0, full({})), (t_wind, full(windup)), (t_hit, full(hit)), (t_hold, full(hit)),
            (length, full(recover_to or {}))]
    root = [(0, 0), (t_wind, -0.03), (t_hit, step), (length, step)]
    return clip(length, keys, hips=hips, root=root), t_hit / length


def jab():
    return strike(0.42, {"UpperArmL": (-35, 0, -8), "LowerArmL": (-135, 0, 0), "Chest": (2, 5, 0)},
                  {"UpperArmL": (-92, 0, -4), "LowerArmL": (-5, 0, 0), "Chest": (8, -25, 0), "Spine": (12, 0, 0)})


def cross():
    return strike(0.46, {"UpperArmR": (-20, 0, 10), "LowerArmR": (-140, 0, 0), "Chest": (0, 20, 0)},
                  {"UpperArmR": (-95, 0, 2), "LowerArmR": (-3, 0, 0), "Chest": (10, -40, 0), "Spine": (14, 0, 0),
                   "UpperLegR": (20, 0, 3), "FootR": (-45, 0, 0)}, step=0.25)


def hook():
    return strike(0.5, {"UpperArmL": (-20, 30, -50), "LowerArmL": (-90, 0, 0), "Chest": (0, 30, 0)},
                  {"UpperArmL": (-85, -45, -60), "LowerArmL": (-80, 0, 0), "Chest": (6, -45, 0),
                   "Spine": (10, -10, 0)}, step=0.2)


def uppercut():
    return strike(0.56, {"UpperArmR": (10, 0, 10), "LowerArmR": (-110, 0, 0), "Spine": (24, 0, 0),
                         "UpperLegL": (-40, 0, 0), "LowerLegL": (60, 0, 0), "UpperLegR": (10, 0, 0),
                         "LowerLegR": (60, 0, 0)},
                  {"UpperArmR": (-150, 0, 5), "LowerArmR": (-40, 0, 0), "Spine": (-12, 0, 0), "Chest": (-6, -30, 0),
                   "Head": (-20, 0, 0)},
                  hips=[(0, HIPS_GUARD_Y), (0.14, 0.82), (0.22, 1.02), (0.31, 1.0), (0.56, HIPS_GUARD_Y)], step=0.2)


def kick():
    return strike(0.6, {"UpperLegR": (-70, 0, 0), "LowerLegR": (100, 0, 0), "Spine": (-10, 0, 0),
                        "UpperArmL": (-70, 0, -20)},
                  {"UpperLegR": (-95, 0, 0), "LowerLegR": (5, 0, 0), "FootR": (30, 0, 0), "Spine": (-22, 0, 0),
                   "UpperArmL": (-20, 0, -40), "UpperArmR": (10, 0, 30)}, step=0.3)


def elbow():
    return strike(0.44, {"UpperArmR": (-40, 40, 60), "LowerArmR": (-150, 0, 0), "Chest": (0, 30, 0)},
                  {"UpperArmR": (-90, -30, 70), "LowerArmR": (-160, 0, 0), "Chest": (8, -40, 0),
                   "Spine": (14, 0, 0)}, step=0.25)


def knee():
    return strike(0.5, {"UpperLegR": (-30, 0, 0), "LowerLegR": (90, 0, 0), "UpperArmL": (-100, 0, -10),
                        "UpperArmR": (-100, 0, 10), "LowerArmL": (-60, 0, 0), "LowerArmR": (-60, 0, 0)},
                  {"UpperLegR": (-110, 0, 0), "LowerLegR": (120, 0, 0), "Spine": (20, 0, 0),
                   "UpperArmL": (-70, 0, -10), "UpperArmR": (-70, 0, 10), "LowerArmL": (-90, 0, 0),
                   "LowerArmR": (-90, 0, 0)}, step=0.2)


def haymaker():
    """The heavy last blow of a combo: big wind-up, long hold."""
    return strike(0.7, {"UpperArmR": (40, 20, 40), "LowerArmR": (-60, 0, 0), "Chest": (-10, 50, 0),
                        "Spine": (-8, 0, 0), "UpperLegL": (-35, 0, 0)},
                  {"UpperArmR": (-100, -20, 10), "LowerArmR": (-10, 0, 0), "Chest": (14, -55, 0),
                   "Spine": (22, 0, 0), "UpperLegR": (30, 0, 3), "FootR": (-50, 0, 0)}, step=0.35)


def super_move():
    """The finisher: a leaping spinning slam, played in slow motion."""
    length = 1.1
    crouch = full({"Spine": (30, 0, 0), "UpperLegL": (-70, 0, 0), "LowerLegL": (100, 0, 0),
                   "UpperLegR": (-40, 0, 0), "LowerLegR": (100, 0, 0), "UpperArmR": (50, 0, 30),
                   "UpperArmL": (50, 0, -30)})
    air = full({"Spine": (-20, 0, 0), "Chest": (-10, 60, 0), "UpperArmR": (-170, 0, 20), "LowerArmR": (-20, 0, 0),
                "UpperArmL": (-170, 0, -20), "LowerArmL": (-20, 0, 0), "UpperLegL": (-40, 0, 0),
                "LowerLegL": (60, 0, 0)})
    slam = full({"Spine": (45, 0, 0), "Chest": (20, -30, 0), "UpperArmR": (-80, 0, 10), "LowerArmR": (0, 0, 0),
                 "UpperArmL": (-80, 0, -10), "LowerArmL": (0, 0, 0), "UpperLegL": (-60, 0, 0),
                 "LowerLegL": (90, 0, 0), "UpperLegR": (20, 0, 0), "LowerLegR": (60, 0, 0)})
    keys = [(0, full({})), (0.22, crouch), (0.45, air), (0.6, slam), (0.8, slam), (length, full({}))]
    hips = [(0, HIPS_GUARD_Y), (0.22, 0.7), (0.45, 1.7), (0.6, 0.75), (0.8, 0.75), (length, HIPS_GUARD_Y)]
    return clip(length, keys, hips=hips, root=[(0, 0), (0.22, 0), (0.6, 0.6), (length, 0.6)]), 0.6 / length


def hurt_light():
    snap = full({"Head": (-35, -10, 0), "Chest": (-18, 10, 0), "Spine": (-8, 0, 0)})
    return clip(0.38, [(0, full({})), (0.06, snap), (0.18, full({"Head": (-15, 0, 0)})), (0.38, full({}))],
                root=[(0, 0), (0.1, -0.12), (0.38, -0.15)])


def hurt_heavy():
    bend = full({"Spine": (40, 0, 0), "Chest": (20, 0, 0), "Head": (20, 0, 0), "UpperArmL": (-10, 0, -20),
                 "UpperArmR": (-10, 0, 20), "LowerArmL": (-60, 0, 0), "LowerArmR": (-60, 0, 0)})
    return clip(0.6, [(0, full({})), (0.08, bend), (0.35, bend), (0.6, full({}))],
                hips=[(0, HIPS_GUARD_Y), (0.08, 0.85), (0.35, 0.86), (0.6, HIPS_GUARD_Y)],
                root=[(0, 0), (0.15, -0.35), (0.6, -0.4)])


def hurt_stagger():
    back = full({"Spine": (-30, 0, 0), "Chest": (-20, 0, 0), "Head": (-40, 0, 0), "UpperArmL": (-90, 0, -60),
                 "UpperArmR": (-90, 0, 60), "LowerArmL": (-20, 0, 0), "LowerArmR": (-20, 0, 0),
                 "UpperLegL": (-30, 0, 0), "LowerLegL": (30, 0, 0)})
    return clip(0.8, [(0, full({})), (0.1, back), (0.45, back), (0.8, full({}))],
                root=[(0, 0), (0.45, -0.7), (0.8, -0.75)])


def fly_loop():
    a = full({"Spine": (-40, 0, 0), "Chest": (-20, 0, 0), "Head": (-30, 0, 0), "UpperArmL": (-150, 0, -30),
              "UpperArmR": (-120, 0, 30), "LowerArmL": (-20, 0, 0), "LowerArmR": (-40, 0, 0),
              "UpperLegL": (-60, 0, 0), "LowerLegL": (40, 0, 0), "UpperLegR": (-30, 0, 0), "LowerLegR": (70, 0, 0)})
    b = merge(a, {"UpperArmL": (-120, 0, -30), "UpperArmR": (-150, 0, 30), "UpperLegL": (-30, 0, 0),
                  "UpperLegR": (-60, 0, 0)})
    return clip(0.36, [(0, a), (0.18, b), (0.36, a)], loop=True,
                hips=[(0, 1.15), (0.18, 1.2), (0.36, 1.15)])


def wall_impact():
    flat = full({"Spine": (-10, 0, 0), "Chest": (-10, 0, 0), "Head": (-20, 0, 0), "UpperArmL": (-10, 0, -80),
                 "UpperArmR": (-10, 0, 80), "LowerArmL": (0, 0, 0), "LowerArmR": (0, 0, 0)})
    slump = full({"Spine": (40, 0, 0), "Head": (30, 0, 0), "UpperLegL": (-80, 0, 0), "LowerLegL": (90, 0, 0),
                  "UpperLegR": (-70, 0, 0), "LowerLegR": (90, 0, 0), "UpperArmL": (0, 0, -20),
                  "UpperArmR": (0, 0, 20)})
    return clip(1.0, [(0, flat), (0.12, flat), (0.55, slump), (0.75, slump), (1.0, full({}))],
                hips=[(0, 1.1), (0.12, 1.08), (0.55, 0.5), (0.75, 0.5), (1.0, HIPS_GUARD_Y)],
                root=[(0, 0), (0.5, 0.25), (1.0, 0.3)])


def victory():
    up = full({"UpperArmL": (-170, 0, -20), "LowerArmL": (-10, 0, 0), "UpperArmR": (-30, 0, 10),
               "LowerArmR": (-120, 0, 0), "Spine": (-5, 0, 0), "Head": (-15, 0, 0)})
    return clip(1.0, [(0, up), (0.5, merge(up, {"UpperArmL": (-160, 0, -30)})), (1.0, up)], loop=True,
                hips=[(0, 1.0), (0.5, 0.96), (1.0, 1.0)])


PUNCH_CLIPS = {"Jab": jab, "Cross": cross, "Hook": hook, "Uppercut": uppercut, "Kick": kick, "Elbow": elbow,
               "Knee": knee, "Haymaker": haymaker}


def all_clips():
    """Name -> (clip, normalised hit time or None)."""
    out = {"Idle": (idle(), None), "Run": (run(), None), "Dash": (dash(), None), "HurtLight": (hurt_light(), None),
           "HurtHeavy": (hurt_heavy(), None), "HurtStagger": (hurt_stagger(), None), "FlyLoop": (fly_loop(), None),
           "WallImpact": (wall_impact(), None), "Victory": (victory(), None)}
    for name, make in PUNCH_CLIPS.items():
        out[name] = make()
    out["SuperMove"] = super_move()
    return out
