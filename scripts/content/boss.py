"""The boss: its own look (ivory, maroon and gold, bigger than a brute, a belt, shoulder plates and a mask),
a name plate over its health bar, an entrance (it walks in while the camera turns to it and its
title shows) and a pattern of its own (a guard that ignores blows, a charge at a player who stands
off).

Hooks: fighters.enemy_template calls decorate_template; scenes.spawn_assets_and_levels takes the
levels from arrange_levels and the scripted opening's boss its components from
scenario_overrides; make-content.py passes the game scene through decorate_game_scene and writes
materials().
"""

from . import feedback, feel, rig

KIND = "Boss"
NAME = "THE WARDEN"
TITLE = "BOSS"

# Levels that end with the boss alone in a stage of its own, after the level's other stages.
BOSS_LEVELS = (6,)

GOLD = "#f2b824"
NAME_PLATE_COLOR = GOLD + "ff"
TITLE_COLOR = "#ffd23fff"
TITLE_BAND = "#000000b8"

# The entrance, in game seconds; the boss stops this far from the player when it arrives in time.
ENTRANCE = {"_seconds": 2.6, "_walkInDistance": 2.2, "_holdCamera": True}
# The camera's turn toward the boss: the share of the turn that would centre it.
CAMERA_HOLD = {"_strength": 0.7, "_turnSeconds": 0.4}

# The guard comes up after a chain of blows and ignores every blow while it stands; then the boss
# backs off and charges. It also charges at a player that stands off (after the entrance, a
# knock-back or a dash away); a charge ends in a punch.
PATTERN = {"_hitsBeforeGuard": 5, "_guardSeconds": 1.4, "_backOffSeconds": 0.8, "_chargeDistance": 1.8,
           "_chargeSpeed": 2.6,
           "_chargeSeconds": 1.6, "_chargeCooldown": 3.5}

# Extra pieces on the bones: (bone, name, mesh, position, scale, material).
ARMOUR = [
    ("Hips", "Belt", "Box", (0, 0.05, 0), (0.56, 0.12, 0.36), "BossBelt"),
    ("Hips", "BeltPlate", "Box", (0, 0.05, 0.19), (0.2, 0.15, 0.04), "BossPlate"),
    ("Chest", "PadL", "Sphere", (-0.34, 0.27, 0), (0.26, 0.16, 0.3), "BossBelt"),
    ("Chest", "PadR", "Sphere", (0.34, 0.27, 0), (0.26, 0.16, 0.3), "BossBelt"),
    ("Head", "Mask", "Box", (0, 0.17, 0.06), (0.29, 0.08, 0.24), "BossMask"),
]


def materials():
    return {
        "BossBelt": {"type": "Material", "_color": GOLD + "ff", "_shader": "Ramp"},
        "BossPlate": {"type": "Material", "_color": "#fff1b8ff", "_shader": "Ramp"},
        "BossMask": {"type": "Material", "_color": "#c1121fff", "_shader": "Ramp"},
        "BossGuard": {"type": "Material", "_color": "#ffd84a66", "_shader": "Particle", "_blendMode": "Alpha"},
    }


def _child(node, name):
    return next((c for c in node.get("children", []) if c.get("name") == name), None)


def _bones(node, prefix=""):
    """Every bone object below node by its bone name (rig bones, or ragdoll bones with prefix)."""
    out = {}
    for c in node.get("children", []):
        name = c.get("name", "")
        if name.startswith(prefix) and name[len(prefix):] in rig.SHAPES:
            out[name[len(prefix):]] = c
        out.update(_bones(c, prefix))
    return out


def _armour(bones, prefix):
    for bone, name, mesh, pos, scale, material in ARMOUR:
        if bone in bones:
            bones[bone]["children"].append({"name": prefix + name, "position": list(pos), "scale": list(scale),
                                            "components": [{"type": "MeshRenderer", "_mesh": mesh,
                                                            "_material": material}]})


def name_plate():
    return feedback.label("NamePlate", NAME, 30, (360, 44), pos=(0, 62), color=NAME_PLATE_COLOR)


def title():
    """Shown over the screen while the boss walks in."""
    band = {"name": "Band", "components": [feedback.rect((0, 300), (0, 480), anchor=(0, 0.5), anchor_max=(1, 0.5)),
                                           {"type": "UiImage", "_color": TITLE_BAND, "_raycastTarget": False}]}
    return {"name": "BossTitle", "active": False, "components": [
        feedback.full(), {"type": "Canvas", "_scaleMode": "ScaleWithScreenSize", "_referenceResolution": [1080, 1920],
                          "_matchWidthOrHeight": 0.5, "_sortingOrder": 2}],
            "children": [band, feedback.label("Title", TITLE, 64, (900, 80), pos=(0, 545), color="#ffffffff"),
                         feedback.label("Name", NAME, 120, (1000, 150), pos=(0, 460), color=TITLE_COLOR)]}


def guard_visual():
    s = rig.KINDS[KIND]["scale"]
    # Snug around the boss: a player standing at punching distance stays outside it.
    return {"name": "Guard", "active": False, "position": [0, round(1.05 * s, 3), 0],
            "scale": [round(0.8 * s, 3), round(1.9 * s, 3), round(0.8 * s, 3)],
            "components": [{"type": "MeshRenderer", "_mesh": "Sphere", "_material": "BossGuard"}]}


def charge_visual():
    return {"name": "ChargeDust", "active": False, "position": [0, 0.15, 0], "components": [{
        "type": "ParticleSystem", "_duration": 1, "_looping": True, "_playOnAwake": True, "_startLifetime": 0.35,
        "_startSpeed": 1.2, "_startSize": 0.22, "_startColor": "#ff6a3dc0", "_gravityModifier": 0,
        "_maxParticles": 60, "_rateOverTime": 90, "_shape": "Sphere", "_shapeRadius": 0.3, "_material": "Trail"}]}


def components(root):
    return [
        {"type": "BossEntrance", "_unit": root, "_ai": root, "_title": f"{root}/BossTitle", **ENTRANCE},
        {"type": "BossPattern", "_unit": root, "_ai": root, "_entrance": root, "_guardVisual": f"{root}/Guard",
         "_chargeVisual": f"{root}/ChargeDust", **PATTERN},
    ]


def decorate_template(template):
    """The boss kind's own pieces on the enemy template (other kinds pass through unchanged)."""
    if template.get("name") != KIND:
        return template
    root = template["name"]
    _armour(_bones(_child(template, "Rig")), "")
    _armour(_bones(_child(template, "Ragdoll"), "R_"), "R_")
    _child(template, "HealthBar")["children"].append(name_plate())
    template["components"] += components(root)
    template["children"] += [guard_visual(), charge_visual(), title()]
    return template


def scenario_overrides():
    """The scripted opening of level 1 uses the boss's template for one blow: no entrance, no pattern."""
    return [{"type": "BossEntrance", "enabled": False}, {"type": "BossPattern", "enabled": False}]


def arrange_levels(levels):
    """The levels with the boss taken out of its stage and given a last stage of its own."""
    out = []
    for n, stages in enumerate(levels, start=1):
        if n not in BOSS_LEVELS or stages is None:
            out.append(stages)
            continue
        stages = [s if s is None else [k for k in s if k != KIND] for s in stages]
        out.append([s for s in stages if s != []] + [[KIND]])
    return out


def decorate_game_scene(scene):
    camera = feel._find(scene["objects"], "MainCamera")
    if camera is not None:
        camera["components"].append({"type": "CameraHold", **CAMERA_HOLD})
    return scene

