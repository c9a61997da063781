"""The super punch (its button, the mirrored super move and its burst), the weapon level's bat,
the props some moves bring out and the motion trails of the fast moves.

Everything here is added on top of what the other modules write (the player's template and
controller, the game scene's HUD, one level scene), so that those stay as they are."""

import copy

from . import moves

HAND_R = "Rig/Hips/Spine/Chest/UpperArmR/LowerArmR/HandR"
HAND_L = "Rig/Hips/Spine/Chest/UpperArmL/LowerArmL/HandL"
FOOT_R = "Rig/Hips/UpperLegR/LowerLegR/FootR"

# The level (1-based) whose player fights with a bat, its reach and the parameter of its moves.
WEAPON_LEVEL = 3
WEAPON_RANGE = 0.8
WEAPON_PARAMETER = "HasBat"
WEAPON_COMBO = [("Hook", 16, "HurtHeavy"), ("Uppercut", 18, "HurtStagger"), ("Haymaker", 26, "FlyToWall")]

# The combo whose moves bring out brass knuckles (prop 0), and the fast moves that leave trails.
PROP_COMBO = 1  # "Brawler"
TRAIL_MOVES = {"Jab", "Cross", "Kick", "Haymaker"}


# ---------------------------------------------------------------------------------------------
# Clips and controllers

def mirrored(clip):
    """The clip played by the other side of the body: left and right bones swap, and every turn
    about the up and the forward axes changes sign."""
    out = copy.deepcopy(clip)
    bones = {}
    for name, tracks in clip["bones"].items():
        other = name[:-1] + ("R" if name.endswith("L") else "L") if name[-1:] in ("L", "R") else name
        new = {}
        for channel, keys in tracks.items():
            if channel == "rotation":
                new[channel] = [[k[0], k[1], -k[2], -k[3]] for k in keys]
            elif channel == "position":
                new[channel] = [[k[0], -k[1], k[2], k[3]] for k in keys]
            else:
                new[channel] = copy.deepcopy(keys)
        bones[other] = new
    out["bones"] = bones
    return out


def prop_pop():
    """A prop's part springs out of the hand."""
    return {"length": 0.25, "loop": False, "interpolation": "smooth", "bones": {
        ".": {"scale": [[0, 0.2, 0.2, 0.2], [0.12, 1.25, 1.25, 1.25], [0.25, 1, 1, 1]]}}}


def clips(all_clips):
    return {"SuperMoveMirrored": mirrored(all_clips["SuperMove"][0]), "PropPop": prop_pop()}


def prop_controller():
    return {"parameters": [], "layers": [{"name": "Base", "defaultState": "Pop", "states": [
        {"name": "Pop", "clip": "PropPop"}]}]}


def weapon_action_name(step, move):
    return f"Bat_{step + 1}{move}"


def weapon_actions(hit_times):
    out = {}
    for i, (move, damage, hurt) in enumerate(WEAPON_COMBO):
        last = i == len(WEAPON_COMBO) - 1
        action = moves.punch_action(move, hit_times[move], last, "")
        action["_hitTimes"][0]["_damage"] = damage
        action["_hitTimes"][0]["_takeDamageAction"] = hurt
        action["_desiredDistance"] = 1.1
        out[weapon_action_name(i, move)] = action
    return out


def weapon_machine():
    states = []
    for i, (move, _, _) in enumerate(WEAPON_COMBO):
        transitions = []
        if i + 1 < len(WEAPON_COMBO):
            nxt = WEAPON_COMBO[i + 1][0]
            transitions.append(moves.fixed(f"B{i + 1}{nxt}", 0.06, [{"if": "Punch"}]))
        transitions.append({"exit": True, "exitTime": 1, "duration": 0.15, "fixedDuration": True})
        states.append({"name": f"B{i}{move}", "clip": move, "speedParameter": "PunchSpeedMultiplier",
                       "behaviours": [{"type": "AnimatorState", "_action": weapon_action_name(i, move)},
                                      {"type": "ShowTrails"}],
                       "transitions": transitions})
    return {"name": "BatCombo", "defaultState": states[0]["name"], "states": states}


def find_state(states, name):
    return next(s for s in states if s["name"] == name)


def add_super_move_variant(base):
    """The super move's mirrored state: the move enters its plain state, whose entry sets
    "MirroredSuperMove" from the look side; a left-facing move then passes straight on."""
    states = base["states"]
    plain = find_state(states, "SuperMove")
    variant = copy.deepcopy(plain)
    variant["name"] = "SuperMoveMirrored"
    variant["clip"] = "SuperMoveMirrored"
    # Its own action asset: the plain state's exit ends the action it names, and the variant has
    # been entered before that exit.
    for b in variant["behaviours"]:
        if b["type"] == "AnimatorState":
            b["_action"] = "SuperPunchMirrored"
    plain["transitions"].insert(0, {"to": "SuperMoveMirrored", "conditions": [{"if": "MirroredSuperMove"}],
                                    "duration": 0.04, "fixedDuration": True})
    states.insert(states.index(plain) + 1, variant)
    # A press of the lit button goes before a punch queued at the same moment.
    idle = find_state(states, "IDLE")
    to_super = next(t for t in idle["transitions"] if t.get("to") == "SuperMove")
    idle["transitions"].remove(to_super)
    idle["transitions"].insert(0, to_super)


def add_weapon_moves(controller, base):
    controller["parameters"].append({"name": WEAPON_PARAMETER, "type": "bool"})
    base["machines"].append(weapon_machine())
    armed = moves.fixed("BatCombo", 0.05, [{"if": "Punch"}, {"if": WEAPON_PARAMETER}])
    for name in ("IDLE", "Run"):
        find_state(base["states"], name)["transitions"].insert(0, copy.deepcopy(armed))


def add_props_and_trails(base):
    combo_moves = moves.COMBOS[PROP_COMBO][1]
    for machine in base["machines"]:
        for i, state in enumerate(machine["states"]):
            move = state.get("clip")
            if move in TRAIL_MOVES and not any(b["type"] == "ShowTrails" for b in state["behaviours"]):
                state["behaviours"].append({"type": "ShowTrails"})
            if machine["name"] == f"Combo{PROP_COMBO}":
                if i == 0:
                    state["behaviours"].append({"type": "ActivateItem", "_itemIndex": 0})
                if i == len(combo_moves) - 1:
                    state["behaviours"].append({"type": "ActivateItem", "_itemIndex": -1, "_delay": 0.85})
    # Whatever cut the combo short, the props go away once the fighter is back on guard.
    find_state(base["states"], "IDLE")["behaviours"].append({"type": "ActivateItem", "_itemIndex": -1})


def player_controller(controller):
    """The player's controller with the super move's mirrored variant, the bat's moves, the props
    and the trails."""
    base = controller["layers"][0]
    add_super_move_variant(base)
    add_weapon_moves(controller, base)
    add_props_and_trails(base)
    return controller


def actions(shared):
    """The mirrored super move's action: the super punch as it stands."""
    mirrored_action = copy.deepcopy(shared["SuperPunch"])
    return {"SuperPunchMirrored": mirrored_action}


# ---------------------------------------------------------------------------------------------
# The player's parts

def materials():
    return {
        "SuperBurst": {"type": "Material", "_color": "#ffffffff", "_shader": "Particle", "_blendMode": "Alpha"},
        "Trail": {"type": "Material", "_color": "#ffffffff", "_shader": "Particle", "_blendMode": "Additive"},
        "Brass": {"type": "Material", "_color": "#e8c14aff", "_shader": "Ramp"},
        "BatWood": {"type": "Material", "_color": "#c08a4aff", "_shader": "Ramp"},
        "BatTape": {"type": "Material", "_color": "#202020ff", "_shader": "Ramp"},
    }


def find_child(node, path):
    for name in path.split("/"):
        node = next(c for c in node.get("children", []) if c.get("name") == name)
    return node


def trail(name):
    return {"name": name, "active": False, "components": [{
        "type": "ParticleSystem", "_duration": 1, "_looping": True, "_playOnAwake": True, "_startLifetime": 0.18,
        "_startSpeed": 0, "_startSize": 0.12, "_startColor": "#9fe8ffb0", "_gravityModifier": 0,
        "_maxParticles": 40, "_rateOverTime": 120, "_shape": "Sphere", "_shapeRadius": 0.02, "_material": "Trail"}]}


def knuckles(root):
    """Brass knuckles on both hands: (path, object) of each part, switched off until asked for."""
    parts = []
    for side, path in (("R", HAND_R), ("L", HAND_L)):
        # The clip pops the part's own scale; the mesh below it keeps the knuckles' proportions.
        parts.append((f"{root}/{path}/Knuckles{side}", path,
                      {"name": f"Knuckles{side}", "active": False, "position": [0, -0.08, 0.06],
                       "components": [{"type": "Animator", "_controller": "PropPop"}],
                       "children": [{"name": "Brass", "scale": [0.2, 0.07, 0.09], "components": [
                           {"type": "MeshRenderer", "_mesh": "Box", "_material": "Brass"}]}]}))
    return parts


def super_burst():
    return {"name": "SuperBurst", "position": [0, 1.1, 0], "components": [{
        "type": "ParticleSystem", "_duration": 0.3, "_looping": False, "_playOnAwake": False,
        "_startLifetime": 0.9, "_startSpeed": 9, "_startSize": 0.38, "_startColor": "#4ff0ffff",
        "_gravityModifier": 0, "_maxParticles": 220, "_rateOverTime": 0, "_bursts": [{"time": 0, "count": 200}],
        "_shape": "Sphere", "_shapeRadius": 0.4, "_material": "SuperBurst"}]}


def add_to_player(template):
    """The super punch holder and its burst, the props, the trails and the weapon socket."""
    root = template["name"]
    template["components"] += [
        {"type": "DamageTriggerResizer", "_collider": f"{root}/DamageTrigger"},
        {"type": "SuperPunchHolder", "_punchConfig": "SuperPunch", "_unit": root, "_aim": root,
         "_unitAnimator": root, "_animationDamageComponent": root, "_triggerResizer": root,
         "OnSuperMove": [{"target": f"{root}/SuperBurst", "component": "ParticleSystem", "method": "Play"}]},
        {"type": "WeaponManager", "_unitAnimator": root, "_weaponParent": f"{root}/{HAND_R}/WeaponSocket",
         "_damageTrigger": root, "_dashManager": root},
        {"type": "SpecialItemsActivator", "_specialItemsList": [f"{root}/Props/Knuckles"]},
        {"type": "TrailsActivator", "_animator": root, "_trailsMainActivatable": f"{root}/Trails"},
    ]
    rig = next(c for c in template["children"] if c.get("name") == "Rig")
    find_child(rig, HAND_R.split("/", 1)[1])["children"].append({"name": "WeaponSocket", "rotation": [90, 0, 0]})
    trail_paths = []
    for side, path in (("HandR", HAND_R), ("HandL", HAND_L), ("FootR", FOOT_R)):
        find_child(rig, path.split("/", 1)[1])["children"].append(trail(f"Trail{side}"))
        trail_paths.append(f"{root}/{path}/Trail{side}")
    # The prop's parts ride on the hands; the prop object itself only groups them.
    knuckle_parts = knuckles(root)
    for _, bone, part in knuckle_parts:
        find_child(rig, bone.split("/", 1)[1])["children"].append(part)
    template["children"] += [
        {"name": "Props", "children": [{"name": "Knuckles", "components": [
            {"type": "ComboItem", "_items": [path for path, _, _ in knuckle_parts]}]}]},
        {"name": "Trails", "components": [{"type": "Activatable", "onActivationChanged": [
            {"target": path, "method": "SetActive"} for path in trail_paths]}]},
        super_burst(),
    ]
    return template


def weapon_templates():
    bat = {"name": "Bat", "components": [], "children": [
        {"name": "Barrel", "position": [0, 0, 0.5], "scale": [0.13, 0.13, 0.8],
         "components": [{"type": "MeshRenderer", "_mesh": "Capsule", "_material": "BatWood"}]},
        {"name": "Grip", "position": [0, 0, 0.02], "scale": [0.06, 0.06, 0.22],
         "components": [{"type": "MeshRenderer", "_mesh": "Capsule", "_material": "BatTape"}]}]}
    return {"Bat": bat}


# ---------------------------------------------------------------------------------------------
# The HUD's button and the weapon level

def hud_button(rect, text, hud_path, player_path):
    base = f"{hud_path}/SuperPunch"
    button = f"{base}/SuperPunchButton"
    return {"name": "SuperPunch", "components": [
        rect((0.5, 0), None, (320, 320), (0, 300)),
        {"type": "EaseScale", "startScale": [1, 1, 1], "endScale": [1.18, 1.18, 1.18],
         "settings": {"straightFunction": "EaseOutBack", "time": 0.35}}],
        "children": [
            # Drawn behind the button: the glow of a charged super punch.
            {"name": "Glow", "active": False, "components": [
                rect((0.5, 0.5), None, (400, 400), (0, 0)),
                {"type": "UiImage", "_color": "#ff8a1cd0", "_raycastTarget": False}]},
            {"name": "SuperPunchButton", "components": [
                rect((0.5, 0.5), None, (300, 300), (0, 0)),
                {"type": "UiImage", "_color": "#1d2333e8"},
                {"type": "Button", "_interactable": False, "_colors": {"disabled": "#ffffffff"},
                 "_onClick": [{"target": button, "component": "SuperPunchButton", "method": "OnButtonPressed"}]},
                {"type": "Filler", "_fillImage": f"{button}/Fill"},
                {"type": "PulseScale", "amplitude": 0.05, "frequency": 12},
                {"type": "ActivateHaptic", "_type": "HeavyImpact"},
                {"type": "SuperPunchButton", "_superPunchHolder": player_path, "_playerInput": player_path,
                 "_filler": button, "_button": button, "_vfxObject": f"{base}/Glow",
                 "_growingScaleAnimation": base, "_pulser": button, "_haptic": button}],
             "children": [
                 {"name": "Fill", "components": [
                     rect((0.5, 0.5), None, (260, 260), (0, 0)),
                     {"type": "UiImage", "_color": "#ffd54aff", "_type": "Filled", "_fillMethod": "Vertical",
                      "_fillOrigin": 0, "_fillAmount": 0, "_raycastTarget": False}]},
                 text("Label", "SUPER", 64, (0, 0), box=(300, 120), color="#ffffffff")]},
        ]}


def add_button_to_hud(game_scene, rect, text):
    screens = next(o for o in game_scene["objects"] if o.get("name") == "Screens")
    hud = find_child(screens, "GameScreen/Hud")
    hud["children"].append(hud_button(rect, text, "Screens/GameScreen/Hud", "Player"))
    return game_scene


def arm_level_player(level_scene):
    """The weapon level hands its player a bat once the level is initialised."""
    root = level_scene["objects"][0]
    path = root["name"]
    root["children"].append({"name": "Armoury", "components": [
        {"type": "UnitWeaponizer", "_weaponTemplate": "Bat", "_range": WEAPON_RANGE,
         "_animatorTriggerName": WEAPON_PARAMETER},
        {"type": "PlayerWeaponizer", "_level": path, "_unitWeaponizer": f"{path}/Armoury"}]})
    return level_scene
