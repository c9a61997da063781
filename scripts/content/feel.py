"""Game feel: the room each fighter keeps, the weight of a landed blow (hit-stop, a flash of the struck body, a camera kick on
a combo's last blow and on a fighter thrown into the wall).

Pieces are added to the fighters by fighter_components (called from feedback.py) and to the game
scene's camera by decorate_game_scene (called from make-content.py).
"""

# Game seconds a blow holds both fighters' animations: about three frames, seven on a last blow.
HIT_STOP = 0.05
FINISHER_HIT_STOP = 0.12
FLASH_COLOR = "#fffbe8ff"
FLASH_SECONDS = 0.07

# The camera's kick, in metres at its start, fading over real seconds.
CAMERA_SHAKE = {"_finisherAmplitude": 0.07, "_wallAmplitude": 0.11, "_seconds": 0.22, "_frequency": 24}


# Metres of the arena each kind fills on either side of its centre: two neighbours stand at least
# the sum apart, which stays inside a punch's reach (0.85 m) for the player and any enemy.
PERSONAL_SPACE = {"Player": 0.3, "Thug": 0.3, "Runner": 0.28, "Brute": 0.38, "Boss": 0.42}
SEPARATION_SPEED = 1.5


def fighter_components(root, kind):
    # The player never yields: a queue in its way must not stop its dash short (a play of level 4
    # stalled for good when it did).
    return [{"type": "PersonalSpace", "_radius": PERSONAL_SPACE[kind], "_separationSpeed": SEPARATION_SPEED,
             "_yields": kind != "Player"},
            {"type": "HitImpact", "_healthSystem": root, "_animator": root, "_flashRoot": root,
             "_hitStop": HIT_STOP, "_finisherHitStop": FINISHER_HIT_STOP, "_flashColor": FLASH_COLOR,
             "_flashSeconds": FLASH_SECONDS}]


def _find(objects, name):
    for obj in objects:
        if obj.get("name") == name:
            return obj
        found = _find(obj.get("children", []), name)
        if found:
            return found
    return None


def decorate_game_scene(scene):
    camera = _find(scene["objects"], "MainCamera")
    if camera is not None:
        camera["components"].append({"type": "CameraShake", **CAMERA_SHAKE})
    return scene


# The combo readout on the HUD.
HUD = "Screens/GameScreen/Hud"
COMBO_NAME_COLOR = "#ffe14dff"
NEXT_MOVE_COLOR = "#ffffffdd"
COUNTER_COLOR = "#ff9d2eff"
MISS_COLOR = "#ff4b5cff"
MISS_PITCH = 0.6


def combo_readout(rect, text, combos):
    """combos: (name, moves) by combo index, as the player's controller has them."""
    root = f"{HUD}/ComboReadout"
    readout = {"type": "ComboReadout", "_actions": "Player", "_comboManager": "Player", "_damage": "Player",
               "_health": "Player", "_comboName": f"{root}/ComboName", "_nextMove": f"{root}/NextMove",
               "_counter": f"{root}/HitCounter", "_miss": f"{root}/Miss",
               "_comboNames": [name for name, _ in combos], "_comboMoves": [list(moves) for _, moves in combos],
               "_missSeconds": 0.6,
               "_onMiss": [{"target": f"{root}/MissSound", "component": "PlayRandomSound", "method": "Play"}]}
    miss_sound = {"name": "MissSound", "components": [
        {"type": "AudioSource", "_volume": 0.7, "_pitch": MISS_PITCH},
        {"type": "PlayRandomSound", "source": f"{root}/MissSound", "sound": "Whooshes", "minVolume": 0.8,
         "maxVolume": 0.9, "minPitch": MISS_PITCH * 0.95, "maxPitch": MISS_PITCH * 1.05, "minSoundsDelay": 0.2}]}
    return {"name": "ComboReadout", "components": [rect((0, 0), (1, 1)), readout], "children": [
        text("ComboName", "", 84, (0, -370), anchor=(0.5, 1), box=(900, 110), color=COMBO_NAME_COLOR),
        text("NextMove", "", 56, (0, -455), anchor=(0.5, 1), box=(900, 80), color=NEXT_MOVE_COLOR),
        text("HitCounter", "", 96, (-220, 300), anchor=(1, 0.5), box=(420, 130), color=COUNTER_COLOR),
        text("Miss", "MISS", 110, (0, 420), box=(600, 140), color=MISS_COLOR),
        miss_sound]}


def add_combo_readout(scene, rect, text, combos):
    hud = _find(scene["objects"], "Hud")
    if hud is not None:
        hud["children"].append(combo_readout(rect, text, combos))
    return scene
