"""The fight's interface and feedback: health bars and damage numbers over every fighter, hit
bursts, splashes and fire, sound bags, the off-screen arrows and the enemy progress bar, the
letterbox of the scripted opening and the win's confetti.

Fighter pieces are called from fighters.py; the scene pieces are added to the generated game and
level scenes by decorate_game_scene and decorate_level_scene.
"""

import struct
import zlib

from . import feel, rig, sparks

# Interface colours, kept apart from the fighters' own so a screenshot can tell them apart.
PLAYER_BAR = "#3ee05aff"
ENEMY_BAR = "#ff3b30ff"
DRAIN = "#fff4d6ff"
DAMAGE_NUMBER = "#ff8c1aff"
ARROW = "#ffb000ff"
PROGRESS_FILL = "#2fd0ffff"

# World-space canvases: 100 canvas units to the metre.
CANVAS_SCALE = 0.01

# Sound bags: the clips of each, written by scripts/make-sounds.py.
SOUND_BAGS = {
    "Hits": ["Hit1", "Hit2", "Hit3", "Hit4"],
    "HeavyHits": ["HeavyHit", "HeavyHit2", "HeavyHit3"],
    "Whooshes": ["Whoosh1", "Whoosh2", "Whoosh3", "Whoosh4"],
    "Falls": ["RagdollImpact", "Fall2", "Fall3"],
    "Coins": ["Coin", "Coin2", "Coin3"],
    "Buttons": ["Button", "Button2", "Button3"],
}

# Moves that burn: their states carry FirePunch.
FIRE_MOVES = ("Haymaker", "Uppercut")
# A ragdoll's hips landing this hard (newton-seconds) thud: about one contact in ten of a fall.
RAGDOLL_MIN_IMPULSE = 12


def rect(size, pos=(0, 0), anchor=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "_anchorMin": list(anchor), "_anchorMax": list(anchor_max or anchor),
            "_sizeDelta": list(size), "_anchoredPosition": list(pos), "_pivot": list(pivot)}


def full():
    return rect((0, 0), anchor=(0, 0), anchor_max=(1, 1))


def image(name, color, extra=None, active=True, components=None):
    comps = [full(), {"type": "UiImage", "_color": color, "_raycastTarget": False, **(extra or {})}]
    return {"name": name, "active": active, "components": comps + (components or [])}


def fill(name, color, amount=1.0):
    return image(name, color, {"_type": "Filled", "_fillMethod": "Horizontal", "_fillOrigin": 0,
                               "_fillAmount": amount})


def label(name, value, size, box, pos=(0, 0), color="#ffffffff", anchor=(0.5, 0.5)):
    return {"name": name, "components": [rect(box, pos, anchor), {
        "type": "Text", "_text": value, "_fontSize": size, "_alignment": "Center", "_color": color,
        "_raycastTarget": False}]}


def world_canvas(name, size, height, components, children):
    # A UI element's anchored position is its local position: here metres above the fighter.
    return {"name": name, "layer": "UI", "scale": [CANVAS_SCALE] * 3,
            "components": [rect(size, (0, height)), {"type": "Canvas", "_renderMode": "WorldSpace"},
                           {"type": "AlwaysLookAtCamera"}] + components,
            "children": children}


# ----------------------------------------------------------------------------------------------
# Fighters


def health_bar(root, kind):
    """The bar over the fighter: a drain behind the front fill, the number above, a pulse. The
    pulse scales the body, since the canvas's own scale turns canvas units into metres."""
    path = f"{root}/HealthBar"
    body = f"{path}/Body"
    height = 2.15 * rig.KINDS[kind]["scale"]
    color = PLAYER_BAR if kind == "Player" else ENEMY_BAR
    pulse = {"type": "EaseScale", "startScale": [1.25, 1.25, 1.25], "endScale": [1, 1, 1],
             "overrideScaleOnStart": False,
             "settings": {"straightFunction": "EaseOutQuad", "reverseFunction": "EaseOutQuad", "time": 0.18},
             "executableSettings": {"mode": "Straight"}}
    indicator = {"type": "HealthIndicator", "_healthSystem": root, "_fillImage": f"{body}/Fill",
                 "_fillBackground": f"{body}/Drain", "_animationSpeedCoef": 4, "_easePulser": body,
                 "_healthText": f"{body}/Number"}
    return world_canvas("HealthBar", (120, 16), height, [indicator], [
        {"name": "Body", "components": [full(), pulse], "children": [
            image("Back", "#000000b0"), fill("Drain", DRAIN), fill("Fill", color),
            label("Number", "100", 22, (120, 26), pos=(0, 24))]}])


def damage_popup_prewarm(kind):
    """Numbers made as the fighter starts: about as many as show at once in a crowded fight (a
    number shows for 0.75 s; the player is the one the whole crowd hits)."""
    return 12 if kind == "Player" else 4


def damage_popups(root, kind):
    """The pool of damage numbers, on a canvas of its own so hiding the bar keeps the numbers."""
    height = 2.45 * rig.KINDS[kind]["scale"]
    pool = {"name": "Pool", "components": [full(), {"type": "DamageTextBuffer", "_objectTemplate": "DamageText",
                                                    "_prewarmCount": damage_popup_prewarm(kind)}]}
    return world_canvas("DamagePopups", (200, 120), height, [], [pool])


def punch_burst(kind):
    """The burst where a punch lands, moved there by EmitParticlesAtPosition."""
    color = "#fff3a8ff" if kind == "Player" else "#ffe3c2ff"
    return {"name": "PunchBurst", "components": [{
        "type": "ParticleSystem", "_duration": 0.2, "_looping": False, "_playOnAwake": False,
        "_startLifetime": 0.22, "_startSpeed": 4.5, "_startSize": 0.13, "_startColor": color,
        "_gravityModifier": 0, "_maxParticles": 30, "_rateOverTime": 0, "_bursts": [{"time": 0, "count": 16}],
        "_shape": "Sphere", "_shapeRadius": 0.05, "_material": "Spark"}]}


def splash():
    """Blobs in the fighter's own colours thrown along the punch, landing on the floor."""
    return {"name": "Splash", "components": [{
        "type": "ParticleSystem", "_duration": 0.3, "_looping": False, "_playOnAwake": False,
        "_startLifetime": 0.9, "_startSpeed": 3.2, "_startSize": 0.09, "_startColor": "#ffffffff",
        "_gravityModifier": 1.1, "_maxParticles": 40, "_rateOverTime": 0, "_bursts": [{"time": 0, "count": 10}],
        "_shape": "Cone", "_shapeAngle": 28, "_shapeRadius": 0.05, "_collisionEnabled": True, "_bounce": 0.1,
        "_lifetimeLoss": 0.3}]}


def fire(name):
    return {"name": name, "active": False, "components": [{
        "type": "ParticleSystem", "_duration": 1, "_looping": True, "_playOnAwake": True, "_startLifetime": 0.3,
        "_startSpeed": 0.8, "_startSize": 0.16, "_startColor": "#ff7a1cff", "_gravityModifier": -0.4,
        "_maxParticles": 60, "_rateOverTime": 70, "_shape": "Sphere", "_shapeRadius": 0.06, "_material": "Spark"}]}


def fire_effects(root):
    """Fire on both fists, burning while a FirePunch state plays."""
    hands = [rig.bone_path(root, "HandL"), rig.bone_path(root, "HandR")]
    return [f"{hands[0]}/FireL", f"{hands[1]}/FireR"]


def add_fists_fire(template, root):
    """Puts the fire systems under the rig's hands (the rig is built by rig.py)."""
    def find(node, name):
        if node.get("name") == name:
            return node
        for child in node.get("children", []):
            found = find(child, name)
            if found:
                return found
        return None
    rig_node = next(c for c in template["children"] if c["name"] == "Rig")
    for hand, name in (("HandL", "FireL"), ("HandR", "FireR")):
        find(rig_node, hand)["children"].append(fire(name))


def sound_source(root, name, volume, pitch, bag=None, delay=0.25, spread=0.08):
    comps = [{"type": "AudioSource", "_volume": volume, "_pitch": pitch}]
    if bag:
        comps.append({"type": "PlayRandomSound", "source": f"{root}/Sounds/{name}", "sound": bag,
                      "minVolume": 0.85, "maxVolume": 1, "minPitch": pitch * (1 - spread),
                      "maxPitch": pitch * (1 + spread), "minSoundsDelay": delay})
    return {"name": name, "components": comps}


def fighter_sounds(root, kind):
    """Whooshes, hits and falls from shuffle bags; the animation states' own sounds (PlaySound)
    play on the first source, "Whoosh"."""
    pitch = {"Player": 1.0, "Thug": 0.95, "Runner": 1.15, "Brute": 0.8, "Boss": 0.7}[kind]
    hits = "HeavyHits" if kind in ("Brute", "Boss") else "Hits"
    children = [sound_source(root, "Whoosh", 0.5, pitch, "Whooshes", delay=0.1),
                sound_source(root, "Hit", 0.9, pitch, hits, delay=0.08),
                sound_source(root, "Fall", 0.9, pitch, "Falls", delay=0.3)]
    return {"name": "Sounds", "children": children}


def play_hit(root):
    return {"target": f"{root}/Sounds/Hit", "component": "PlayRandomSound", "method": "Play"}


def play_whoosh(root):
    return {"target": f"{root}/Sounds/Whoosh", "component": "PlayRandomSound", "method": "Play"}


def fighter_children(root, kind):
    return sparks.restyle_children([fighter_sounds(root, kind), health_bar(root, kind), damage_popups(root, kind),
                                    punch_burst(kind), splash()])


def fighter_components(root, kind):
    torso = f"{rig.bone_path(root, 'Chest')}/ChestMesh"
    return sparks.restyle_components([
        {"type": "DamageTextHolder", "_healthSystem": root, "_buffer": f"{root}/DamagePopups/Pool"},
        {"type": "EmitParticlesAtPosition", "_particles": f"{root}/PunchBurst"},
        {"type": "PunchVisualEffect", "_healthSystem": root, "_particles": root},
        {"type": "JellyBloodEffect", "_healthSystem": root, "_unitRenderer": torso, "_particles": f"{root}/Splash",
         "_changeMaterials": True},
        {"type": "FirePunchEffector", "_animator": root, "_effects": fire_effects(root)},
        {"type": "HealthbarHider", "_animator": root, "_objectToHide": f"{root}/HealthBar"},
        {"type": "RagdollHitSound", "body": rig.ragdoll_path(root, "Hips"), "sound": f"{root}/Sounds/Fall",
         "minImpulse": RAGDOLL_MIN_IMPULSE},
    ] + feel.fighter_components(root, kind), root, torso)


def on_death(root):
    """Death wiring: the bar goes with the fighter, and the ragdoll's hips start listening for
    hard landings."""
    return [{"target": f"{root}/HealthBar", "method": "SetActive", "argument": False},
            {"target": root, "component": "RagdollHitSound", "method": "Initialize"}]


def damage_text_template():
    """One pop-up number: its animator rises and shrinks it, then hands it back to the pool."""
    return {"name": "DamageText", "active": False, "components": [
        rect((200, 70)),
        {"type": "Text", "_text": "0", "_fontSize": 48, "_alignment": "Center", "_color": DAMAGE_NUMBER,
         "_raycastTarget": False},
        {"type": "Animator", "_controller": "DamageText"},
        {"type": "DamageText", "_damageText": "DamageText", "_animator": "DamageText"}]}


def damage_text_clip():
    return {"length": 0.75, "loop": False, "interpolation": "linear", "bones": {".": {
        "position": [[0, 0, 0, 0], [0.75, 0, 80, 0]],
        "scale": [[0, 0.5, 0.5, 0.5], [0.08, 1.35, 1.35, 1.35], [0.2, 1, 1, 1], [0.75, 0.85, 0.85, 0.85]]}}}


def damage_text_controller():
    return {"parameters": [], "layers": [{"name": "Base", "defaultState": "Pop", "states": [
        {"name": "Pop", "clip": "DamagePop", "behaviours": [{"type": "DamageTextBehaviour"}],
         "transitions": [{"to": "Done", "exitTime": 1, "duration": 0, "fixedDuration": True}]},
        {"name": "Done"}]}]}


# Sounds timed by an animation state: (state, clip, normalised time).
STATE_SOUNDS = [("SuperMove", "Whoosh4", 0.3), ("WallImpact", "WallImpact", 0.0)]


def decorate_controller(controller):
    """Fire on the burning moves and the super move, the bar hidden during the super move, and the
    sounds that belong to a moment of a state: the super move's swing, the wall's thud."""
    base = controller["layers"][0]
    for machine in base.get("machines", []):
        for state in machine["states"]:
            if state.get("clip") in FIRE_MOVES:
                state["behaviours"].append({"type": "FirePunch"})
    timed = {name: (clip, time) for name, clip, time in STATE_SOUNDS}
    for state in base["states"]:
        if state["name"] == "SuperMove":
            state["behaviours"] += [{"type": "HideHealthbar"}, {"type": "FirePunch"}]
        if state["name"] in timed:
            clip, time = timed[state["name"]]
            state["behaviours"].append({"type": "PlaySound", "_playTime": time, "_sound": clip})
    return controller


def sound_bags():
    return {name: {"type": "RandomSound", "sounds": clips} for name, clips in SOUND_BAGS.items()}


# ----------------------------------------------------------------------------------------------
# Game scene


def progress_bar():
    """Under the money counter: the level's name (with the boss icon), the fill, and the counts."""
    base = "Screens/GameScreen/Hud/EnemyProgress"
    bar = {"type": "EnemyProgressBar", "_levelManager": "Controller", "_levelName": f"{base}/LevelName",
           "_currentLabel": f"{base}/Current", "_targetLabel": f"{base}/Target", "_fillImage": f"{base}/Bar/Fill",
           "_bossIcon": f"{base}/BossIcon"}
    name = label("LevelName", "Level 1", 56, (520, 80), pos=(0, 40))
    boss = {"name": "BossIcon", "components": [rect((76, 76), (-150, 40)), {
        "type": "UiImage", "enabled": False, "_color": "#ffffffff", "_sprite": "BossIcon",
        "_preserveAspect": True, "_raycastTarget": False}]}
    track = {"name": "Bar", "components": [rect((460, 34), (0, -30)), {
        "type": "UiImage", "_color": "#00000090", "_raycastTarget": False}],
        "children": [fill("Fill", PROGRESS_FILL, 0.0)]}
    view = {"name": "EnemyProgress", "components": [rect((640, 150), (0, -250), anchor=(0.5, 1))],
            "children": [name, boss, track, label("Current", "0", 44, (90, 60), (-290, -30)),
                         label("Target", "0", 44, (90, 60), (290, -30))]}
    # The bar listens on an object that is on from the start: the HUD wakes only after the level
    # has loaded, too late to hear it.
    watcher = {"name": "EnemyProgressWatcher", "components": [bar]}
    return view, watcher


def confetti(name, z, color):
    return {"name": name, "position": [3, 6.5, z], "rotation": [90, 0, 0], "components": [{
        "type": "ParticleSystem", "_duration": 0.4, "_looping": False, "_playOnAwake": False,
        "_startLifetime": 2.6, "_startSpeed": 5, "_startSize": 0.14, "_startColor": color,
        "_gravityModifier": 0.35, "_maxParticles": 120, "_rateOverTime": 0, "_bursts": [{"time": 0, "count": 80}],
        "_shape": "Cone", "_shapeAngle": 40, "_shapeRadius": 0.4, "_material": "Confetti"}]}


def win_confetti():
    """Two bursts above the fight, riding with the camera rig so they are always in view."""
    systems = [confetti("Left", -3, "#ffd54aff"), confetti("Right", 3, "#4fc3ffff")]
    return {"name": "WinConfetti", "components": [
        {"type": "WinParticlesEmitter", "_winParticles": ["CameraRig/WinConfetti/Left", "CameraRig/WinConfetti/Right"]}],
        "children": systems}


def walk(node, visit):
    if isinstance(node, dict):
        visit(node)
        for v in node.values():
            walk(v, visit)
    elif isinstance(node, list):
        for v in node:
            walk(v, visit)


def bag_player(path, bag, delay):
    return {"type": "PlayRandomSound", "source": path, "sound": bag, "minVolume": 0.9, "maxVolume": 1,
            "minPitch": 0.96, "maxPitch": 1.04, "minSoundsDelay": delay}


def play_from_bag(node, path):
    """Rewires every AudioSource.Play of the object at path to its PlayRandomSound."""
    def visit(n):
        if n.get("target") == path and n.get("component") == "AudioSource" and n.get("method") == "Play":
            n["component"] = "PlayRandomSound"
    walk(node, visit)


def child(node, name):
    return next(c for c in node.get("children", []) if c["name"] == name)


def decorate_game_scene(scene):
    objects = {o["name"]: o for o in scene["objects"]}
    hud = child(child(objects["Screens"], "GameScreen"), "Hud")
    # The progress bar names the level; the plain level label it replaces would say it twice.
    view, watcher = progress_bar()
    hud["children"] = [c for c in hud["children"] if c["name"] != "LevelLabel"] + [view]
    child(objects["Screens"], "GameScreen")["children"].append(watcher)
    objects["CameraRig"]["children"].append(win_confetti())
    for c in objects["Controller"]["components"]:
        if c["type"] == "OnLevelWinEvent":
            c["OnLevelFinished"].append({"target": "CameraRig/WinConfetti", "component": "WinParticlesEmitter",
                                         "method": "Emit"})
    button = child(objects["Sounds"], "Button")
    button["components"].append(bag_player("Sounds/Button", "Buttons", 0.05))
    play_from_bag(scene, "Sounds/Button")
    return scene


# ----------------------------------------------------------------------------------------------
# Level scenes


def arrow_template(side):
    """One arrow of a column: the arrow object stays in the column's layout; its icon shows."""
    name = f"EnemyArrow{side}"
    return {"name": name, "components": [rect((96, 96)), {"type": "EnemyArrow", "_icon": f"{name}/Icon"}],
            "children": [image("Icon", ARROW, {"_sprite": f"Arrow{side}", "_preserveAspect": True}, active=False)]}


def arrow_column(name, side, x):
    anchor = (1, 0.5) if side == "Right" else (0, 0.5)
    return {"name": name, "components": [
        rect((110, 700), (x, 0), anchor),
        {"type": "VerticalLayoutGroup", "_spacing": 12, "_childAlignment": "Center", "_childControlWidth": False,
         "_childControlHeight": False, "_childForceExpandWidth": False, "_childForceExpandHeight": False},
        {"type": "ArrowsList", "_iconTemplate": f"EnemyArrow{side}"}]}


def letterbox():
    """The black lines of the scripted opening: shown when play begins, gone when the stage ends."""
    bar = lambda name, anchor, pivot: {"name": name, "components": [
        rect((0, 190), anchor=(0, anchor), anchor_max=(1, anchor), pivot=(0.5, pivot)),
        {"type": "UiImage", "_color": "#000000ff", "_raycastTarget": False}]}
    return [
        {"name": "Letterbox", "components": [
            full(), {"type": "Activatable", "onActivationChanged": [
                {"target": "LevelUi/Letterbox/Lines", "method": "SetActive"}]}],
         "children": [{"name": "Lines", "components": [full(), {"type": "DisableOnAwake"}],
                       "children": [bar("Top", 1, 1), bar("Bottom", 0, 0)]}]},
        {"name": "LetterboxHolder", "components": [
            {"type": "BlackLinesHolder", "_holderActivatable": "LevelUi/Letterbox", "_deactivator": "LevelUi/Letterbox",
             "_level": "Level"}]},
    ]


def level_interface(scripted):
    children = [
        {"name": "Arrows", "components": [full(), {
            "type": "EnemyArrowsHolder", "_level": "Level", "_disableDistance": 3.8,
            "_rightArrows": "LevelUi/Arrows/Right", "_leftArrows": "LevelUi/Arrows/Left"}],
         "children": [arrow_column("Right", "Right", -70), arrow_column("Left", "Left", 70)]}]
    if scripted:
        children = letterbox() + children
    return {"name": "LevelUi", "components": [
        full(), {"type": "Canvas", "_scaleMode": "ScaleWithScreenSize", "_referenceResolution": [1080, 1920],
                 "_matchWidthOrHeight": 0.5, "_sortingOrder": -1}], "children": children}


def decorate_level_scene(scene):
    level = scene["objects"][0]
    scripted = False

    def visit(n):
        nonlocal scripted
        if n.get("type") == "FirstLevelScenarioStage":
            scripted = True
    walk(level, visit)
    scene["objects"].append(level_interface(scripted))
    coin = child(child(level, "Sounds"), "Coin")
    coin["components"].append(bag_player("Level/Sounds/Coin", "Coins", 0.06))
    play_from_bag(scene, "Level/Sounds/Coin")
    return scene


# ----------------------------------------------------------------------------------------------
# Pictures


def png(width, height, pixel):
    """A small RGBA PNG from a function of (x, y) with y up, returning (r, g, b, a)."""
    rows = b""
    for y in range(height - 1, -1, -1):
        rows += b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def arrow_pixel(right):
    def pixel(x, y):
        u = (x + 0.5) / 64 if right else 1 - (x + 0.5) / 64
        v = abs((y + 0.5) / 64 - 0.5)
        inside = 0.12 < u < 0.9 and v < 0.46 * (0.9 - u) / 0.78
        return (255, 255, 255, 255 if inside else 0)
    return pixel


def boss_pixel(x, y):
    """A crown."""
    u, v = (x + 0.5) / 64, (y + 0.5) / 64
    band = 0.18 < v < 0.42 and 0.1 < u < 0.9
    spikes = 0.42 <= v < 0.85 and any(abs(u - c) < 0.1 * (0.85 - v) / 0.43 for c in (0.15, 0.5, 0.85))
    return (255, 214, 74, 255) if band or spikes else (0, 0, 0, 0)


def pictures():
    return {"sprites/ArrowRight.png": png(64, 64, arrow_pixel(True)),
            "sprites/ArrowLeft.png": png(64, 64, arrow_pixel(False)),
            "sprites/BossIcon.png": png(64, 64, boss_pixel)}
