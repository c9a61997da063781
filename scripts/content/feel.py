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
    return [{"type": "PersonalSpace", "_radius": PERSONAL_SPACE[kind], "_separationSpeed": SEPARATION_SPEED},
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
