"""The game scene (player, camera rig, screens, controller) and the level scenes."""

from . import shop
from content import boss, combo_progress, finish_screens, moves, preview_stage, tuning

GC = {"target": "Controller", "component": "GameController"}

# Camera: stands on the +x side looking toward -x, so +z is screen right.
CAMERA_DISTANCE = 12
CAMERA_HEIGHT = 3.3
CAMERA_PITCH = 6
CAMERA_FOV = 55


def rect(anchor_min=(0.5, 0.5), anchor_max=None, size=(0, 0), pos=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "_anchorMin": list(anchor_min), "_anchorMax": list(anchor_max or anchor_min),
            "_sizeDelta": list(size), "_anchoredPosition": list(pos), "_pivot": list(pivot)}


def full_rect():
    return rect((0, 0), (1, 1))


def text(name, value, size, pos, anchor=(0.5, 0.5), box=(1000, 160), color="#ffffffff", active=True, extra=None):
    comps = [rect(anchor, None, box, pos), {"type": "Text", "_text": value, "_fontSize": size, "_alignment": "Center",
                                              "_color": color, "_raycastTarget": False}]
    return {"name": name, "active": active, "components": comps + (extra or [])}


def button(name, label, pos, method, color="#f5d132ff"):
    return {"name": name, "components": [
        rect((0.5, 0.5), None, (560, 170), pos), {"type": "UiImage", "_color": color},
        {"type": "Button", "_onClick": [dict(GC, method=method), play("Sounds/Button")]}],
        "children": [text("Label", label, 72, (0, 0), box=(560, 170), color="#1b1b1bff")]}


def sfx(name, clip, volume=1.0):
    return {"name": name, "components": [{"type": "AudioSource", "_clip": clip, "_volume": volume}]}


def play(path):
    return {"target": path, "component": "AudioSource", "method": "Play"}


def gate(target):
    """An activation gate that shows or hides the object at target."""
    return {"type": "Activatable", "onActivationChanged": [{"target": target, "method": "SetActive"}]}


# ----------------------------------------------------------------------------------------------
# Money flight: coins of a cleared stage fly to the icon beside the money counter, which pulses.

MONEY_ICON = "Screens/GameScreen/Hud/MoneyIcon"


def money_icon():
    """The coin beside the counter: it grows in when the HUD shows (that entrance also places the
    coins' target behind it) and pulses as coins land."""
    entrance = {"type": "EaseScale", "startScale": [0, 0, 1], "endScale": [1, 1, 1], "overrideScaleOnStart": True,
                "settings": {"straightFunction": "EaseOutBack", "time": 0.35, "unscaledTime": True}}
    pulse = {"type": "EaseScale", "startScale": [1.4, 1.4, 1], "endScale": [1, 1, 1], "overrideScaleOnStart": False,
             "settings": {"straightFunction": "EaseOutQuad", "time": 0.25, "unscaledTime": True}}
    return {"name": "MoneyIcon", "components": [rect((1, 1), None, (80, 80), (-400, -110)), entrance,
                                                {"type": "ExecuteOnEnable"}],
            "children": [{"name": "Coin", "components": [
                rect((0.5, 0.5), None, (70, 70), (0, 0)),
                {"type": "UiImage", "_color": "#ffd54aff", "_raycastTarget": False}, pulse]}]}


def money_flight():
    """The game scene's side of the flight: the mover, the icon's pulse trigger and icon pool."""
    return [
        {"type": "MoneyParticlesMover", "_delayBeforeMove": 0.35, "_movingSpeed": 20, "_stoppingDistance": 0.35},
        {"type": "MoneyIconAnimationTrigger",
         "OnAnimationTriggered": [{"target": f"{MONEY_ICON}/Coin", "component": "EaseScale", "method": "TryExecute",
                                   "argument": True}]},
        {"type": "MoneyIconsBuffer", "_moneyIconTemplate": "MoneyIcon"},
    ]


def money_target():
    """Rides with the camera; the icon's entrance moves it behind the icon, 4 m in front."""
    return {"name": "MoneyTarget", "position": [0, 1.2, 4], "components": [
        {"type": "MoneyTargetCollider", "_moneyIconTransform": MONEY_ICON, "_executable": MONEY_ICON,
         "_offset": [0, 0, 4]}]}


def money_icon_template():
    """A loose coin picture for the icon pool."""
    return {"name": "MoneyIcon", "components": [rect((0.5, 0.5), None, (60, 60), (0, 0)),
                                                {"type": "UiImage", "_color": "#ffd54aff", "_raycastTarget": False}]}


def fade():
    """Black over everything while a level loads and before the reload; eased in real time."""
    easing = {"type": "EaseFloat", "startValue": 0, "endValue": 1,
              "onValueChanged": [{"target": "Screens/Fade", "component": "FloatToGraphicAlpha",
                                  "method": "FloatChanged"}],
              "settings": {"straightFunction": "EaseInOutQuad", "reverseFunction": "EaseInOutQuad", "time": 0.35,
                           "unscaledTime": True},
              "executableSettings": {"mode": "StraightAndReverse"}}
    return {"name": "Fade", "components": [full_rect(), {"type": "UiImage", "_color": "#000000ff"},
                                           {"type": "FloatToGraphicAlpha"}, easing, {"type": "EnableObjectByEasing"},
                                           {"type": "ScreenFade", "_easing": "Screens/Fade"}]}


def screens():
    return {"name": "Screens", "components": [
        full_rect(),
        {"type": "Canvas", "_scaleMode": "ScaleWithScreenSize", "_referenceResolution": [1080, 1920],
         "_matchWidthOrHeight": 0.5}],
        "children": [
            # Behind everything: every press that no button takes is a left or right tap.
            {"name": "Touch", "components": [full_rect(), {"type": "UiImage", "_color": "#00000000"},
                                             {"type": "InputHandler"}]},
            {"name": "StartScreen", "active": False, "components": [full_rect()], "children": [
                {"name": "TapToStart", "components": [full_rect(), {"type": "UiImage", "_color": "#00000000"},
                                                      {"type": "Button",
                                                       "_onClick": [dict(GC, method="TapToStartClicked"),
                                                                    play("Sounds/Button")]}]},
                text("LevelLabel", "Level 1", 110, (0, -300), anchor=(0.5, 1),
                     extra=[{"type": "LevelIndex", "_levelLabel": "Screens/StartScreen/LevelLabel"}]),
                # The pulse turns at frequency / pi radians a second: one breath in about two seconds.
                text("Prompt", "Tap to start", 80, (0, 380), anchor=(0.5, 0), color="#ffffffff",
                     extra=[{"type": "PulseScale", "amplitude": 0.08, "frequency": 10}, {"type": "ExecuteOnEnable"}]),
                text("Hint", "Tap left or right to punch that way", 44, (0, 250), anchor=(0.5, 0),
                     color="#ffffffcc"),
                shop.start_screen_shop(play("Sounds/Button")),
                *combo_progress.editor(),
            ]},
            {"name": "GameScreen", "components": [full_rect(), gate("Screens/GameScreen/Hud")], "children": [
                {"name": "Hud", "active": False, "components": [full_rect()], "children": [
                    {"name": "MoneyBack", "components": [rect((1, 1), None, (330, 110), (-200, -110)),
                                                         {"type": "UiImage", "_color": "#00000080",
                                                          "_raycastTarget": False}]},
                    text("MoneyCounter", "0", 72, (-200, -110), anchor=(1, 1), box=(330, 110),
                         color="#ffd54aff", extra=[{"type": "CurrencyDrawer", "_currencyLabel": "Screens/GameScreen/Hud/MoneyCounter"}]),
                    money_icon(),
                    text("LevelLabel", "Level 1", 56, (0, -110), anchor=(0.5, 1), box=(500, 100),
                         extra=[{"type": "LevelIndex", "_levelLabel": "Screens/GameScreen/Hud/LevelLabel"}]),
                ]}]},
            {"name": "FinishScreen", "components": [
                full_rect(),
                {"type": "Activatable",
                 "onActivationChanged": [{"target": "Screens/FinishScreen", "component": "PlayerWinConditional",
                                          "method": "SetActive"}]},
                {"type": "PlayerWinConditional", "_onWin": "Screens/FinishScreen/Win",
                 "_onLose": "Screens/FinishScreen/Lose"}],
             "children": [
                 finish_screens.win_screen("Screens/FinishScreen/Win"),
                 finish_screens.lose_screen("Screens/FinishScreen/Lose"),
             ]},
            fade(),
        ]}


def controller():
    state = lambda s, entries: {"State": s, "ActiveObjects": entries}
    obj = lambda path: {"Mode": "Object", "SceneObject": path}
    return {"name": "Controller", "components": [
        {"type": "LevelManager", "levels": "Levels", "_bonusLvlsContainer": "BonusLevels", "levelConfig": "Controller"},
        {"type": "LevelConfig", "levelManager": "Controller"},
        {"type": "GameStateController", "stateInfo": [
            state(0, []),
            state(1, [obj("Screens/StartScreen")]),
            state(2, []),
            state(3, [obj("Screens/FinishScreen")]),
        ]},
        {"type": "GameController", "_playerUnit": "Player", "_stateController": "Controller",
         "_levelManager": "Controller", "_fade": "Screens/Fade", "_finishScreenDelay": 1.2,
         "_gameScreen": "Screens/GameScreen"},
        {"type": "LevelAttemptsCounter", "_levelManager": "Controller"},
        {"type": "DroppedMoneyBuffer", "_moneyTemplate": "Money"},
        *money_flight(),
        # Each round of the six levels makes the enemies a little tougher.
        {"type": "EnemyUpgradeSystem", "_increaseDamageCoef": 0.1, "_increaseHealthCoef": 0.15,
         "_upgradeEnemiesAfterLevels": [6, 12, 18, 24, 30]},
        {"type": "OnLevelWinEvent", "_levelManager": "Controller", "OnLevelFinished": [play("Sounds/Win")]},
        {"type": "OnLevelFailEvent", "_levelManager": "Controller", "OnlevelFailed": [play("Sounds/Lose")]},
    ] + finish_screens.controller_components()}


def camera_rig():
    return {"name": "CameraRig", "components": [{"type": "CameraFollow", "_target": "Player", "_sharpness": 5}],
            "children": [
                {"name": "MainCamera", "tag": "MainCamera", "position": [CAMERA_DISTANCE, CAMERA_HEIGHT, 0],
                 "rotation": [CAMERA_PITCH, 270, 0],
                 "components": [{"type": "Camera", "_fieldOfView": CAMERA_FOV, "_backgroundColor": "#8fc6e8ff",
                                 "_farClipPlane": 120}],
                 "children": [money_target()]},
                {"name": "ScreenBounds", "components": [
                    {"type": "ScreenToWorldBounds", "_cornerBottomLeft": "CameraRig/ScreenBounds/Left",
                     "_cornerUpperRight": "CameraRig/ScreenBounds/Right"}],
                 "children": [{"name": "Left", "position": [0, 0, -3.5]}, {"name": "Right", "position": [0, 0, 3.5]}]},
            ]}


def game_scene():
    return {"objects": [
        controller(),
        {"template": "Player", "name": "Player", "position": [0, 0, 0]},
        combo_progress.manager_object(),
        preview_stage.stage(combo_progress.PREVIEW_TEXTURE),
        camera_rig(),
        {"name": "Sun", "rotation": [50, 235, 0], "components": [
            {"type": "Light", "_color": "#fff4e0ff", "_intensity": 1.1}]},
        screens(),
        {"name": "Sounds", "children": [sfx("Button", "Button", 0.7), sfx("Win", "Win"), sfx("Lose", "Lose")]},
    ]}


# ----------------------------------------------------------------------------------------------
# Levels

STAGE_SPACING = 9
STAGE_HALF_WIDTH = 4.2


def box(name, pos, size, material, layer=None, collider=True):
    comps = [{"type": "MeshRenderer", "_mesh": "Box", "_material": material}]
    if collider:
        comps.insert(0, {"type": "BoxCollider"})
    o = {"name": name, "position": list(pos), "scale": list(size), "components": comps}
    if layer:
        o["layer"] = layer
    return o


def arena(theme, length):
    """Floor, back wall and props along the whole level."""
    floor, wall, prop = theme
    objects = [box("Floor", (4, -0.5, length / 2 - 6), (16, 1, length + 40), floor),
               box("Kerb", (1.6, 0.04, length / 2 - 6), (0.25, 0.08, length + 40), wall, collider=False),
               box("BackWall", (-3.2, 3, length / 2 - 6), (0.4, 9, length + 40), wall, collider=False)]
    for i, z in enumerate(range(-6, int(length) + 8, 4)):
        h = 1.2 + (i * 7 % 5) * 0.35
        objects.append(box(f"Crate{i}", (-2.2, h / 2, z + (i % 3) * 0.6), (1.0, h, 1.0), prop, collider=False))
    for i, z in enumerate(range(-5, int(length) + 8, 6)):
        objects.append(box(f"Pillar{i}", (-2.8, 2.5, z), (0.5, 5, 0.5), wall, collider=False))
    # Windows and a trim line break up the back wall, so the fighters stand out against shapes.
    for i, z in enumerate(range(-8, int(length) + 10, 5)):
        objects.append(box(f"Window{i}", (-2.95, 3.9, z + 2.5), (0.1, 1.5, 1.9), "WindowGlass", collider=False))
    objects.append(box("Trim", (-2.95, 2.6, length / 2 - 6), (0.12, 0.18, length + 40), "Trim", collider=False))
    return objects


def stage(level_path, index, z, spawner, scenario=None):
    gate_listeners = [{"target": f"{level_path}/{'Stage' + str(index + 1)}/Zone", "method": "SetActive"}]
    name = f"Stage{index + 1}"
    path = f"{level_path}/{name}"
    # The scripted opening plays out by itself: the boss's blow throws the player into the wall.
    comps = [{"type": "LevelStage", "_playerBounds": f"{path}/Bounds", "_playerInputActive": scenario is None},
             {"type": "OverridePlayerFlyToWallSpeedOnStage", "_stage": path, "_newSpeed": -1}]
    if scenario:
        comps.append({"type": "FirstLevelScenarioStage", "_stage": path, "_boss": scenario,
                      "_healthbarEnableDelay": 0.5})
    else:
        comps.append({"type": "SpawnStage", "_stage": path, "_spawner": f"{level_path}/Spawners/{spawner}"})
    return {"name": name, "position": [0, 0, z], "components": comps, "children": [
        {"name": "Bounds", "components": [{"type": "PlayerStageBounds", "_cornerBottomLeft": f"{path}/Bounds/Min",
                                           "_cornerUpperRight": f"{path}/Bounds/Max"}],
         "children": [{"name": "Min", "position": [0, 0, -STAGE_HALF_WIDTH]},
                      {"name": "Max", "position": [0, 3, STAGE_HALF_WIDTH]}]},
        # The zone opens a moment after the level has started up: a player standing in it from the
        # first frame must be seen after the level has initialised its stages.
        {"name": "ZoneGate", "components": [
            {"type": "Activatable", "onActivationChanged": gate_listeners},
            {"type": "ActivateDelayed", "_objectToActivate": f"{path}/ZoneGate"}]},
        {"name": "Zone", "layer": "Triggers", "active": False, "components": [
            {"type": "BoxCollider", "_isTrigger": True, "_size": [3, 3, 1.2], "_center": [0, 1.5, 0]},
            {"type": "TriggerDelegate", "mode": "OnEnter", "layerMask": 1 << 3,
             "tagMask": {"mask": 1, "tags": ["Player"]},
             "onTriggered": [{"target": path, "component": "LevelStage", "method": "PlayerTriggered"}]}]},
    ]}


THEMES = [
    ("FloorConcrete", "WallBrick", "PropCrate"),
    ("FloorAsphalt", "WallBlue", "PropCrate"),
    ("FloorConcrete", "WallBrick", "PropBarrel"),
    ("FloorSand", "WallSand", "PropCrate"),
    ("FloorAsphalt", "WallDark", "PropBarrel"),
    ("FloorDark", "WallDark", "PropRed"),
]

FOGS = ["#8fc6e8ff", "#a8c9e6ff", "#c9b8a6ff", "#e6cf9fff", "#7d8aa6ff", "#5e4a5aff"]




def level_scene(name, stages, theme, fog):
    """stages: list of spawn config names, None for the scripted first stage."""
    root = "Level"
    length = STAGE_SPACING * (len(stages) - 1)
    children = [{"name": "Spawn", "position": [0, 0, 0]},
                {"name": "Enemies", "components": [{"type": "EnemyManager", "_enemyCounter": root,
                                                     "OnEnemyDead": [play(f"{root}/Sounds/Coin")]}],
                 "children": []},
                {"name": "Sounds", "children": [sfx("Coin", "Coin", 0.8)]},
                {"name": "Trash", "tag": "TrashBin"},
                {"name": "Spawners", "children": []}]
    enemies = next(c for c in children if c["name"] == "Enemies")
    spawners = next(c for c in children if c["name"] == "Spawners")
    for i, config in enumerate(stages):
        z = i * STAGE_SPACING
        if config is None:
            scenario_boss = {"template": "Boss", "name": "ScenarioBoss", "position": [0, 0, 2.0], "rotation": [0, 180, 0],
                    "components": [{"type": "EnemyAI", "_waitForStageIndex": i},
                                   {"type": "ComboManager", "_comboOverride": moves.OPENING_COMBO},
                                   *boss.scenario_overrides()]}
            enemies["children"].append(scenario_boss)
            children.append(stage(root, i, z, None, scenario="Level/Enemies/ScenarioBoss"))
        else:
            spawner = f"Spawner{i + 1}"
            spawners["children"].append({"name": spawner, "position": [0, 0, z],
                                            "components": [{"type": "EnemySpawner", "_config": config,
                                                            "_spawnScreenOffset": 1.5}]})
            children.append(stage(root, i, z, spawner))
    children += arena(theme, length)
    return {"objects": [{"name": root, "components": [
        {"type": "BrakkaLevel", "_playerSpawn": f"{root}/Spawn", "_enemyManager": f"{root}/Enemies",
         "_trashBin": f"{root}/Trash"},
        {"type": "EnemyCounter", "_spawnersParent": f"{root}/Spawners", "_enemiesParent": f"{root}/Enemies"},
        {"type": "LevelStageMoneyHolder", "_brakkaLevel": root},
        {"type": "LevelLightingSettings", "_useFog": True, "_fogColor": fog, "_fogMode": "Linear",
         "_fogStart": 18, "_fogEnd": 60}],
        "children": children}]}


def spawn(kinds_sides, start=1.0, max_enemies=3, delay=1.0, boss=False):
    seq = []
    for item in kinds_sides:
        kind, side = item[0], item[1]
        extra = item[2] if len(item) > 2 else 0
        seq.append({"_side": side, "_additionalDelay": extra, "_unit": kind})
    return {"type": "EnemySpawnConfig", "_startSpawnDelay": start, "_maxEnemies": max_enemies, "_spawnDelay": delay,
            "_hasBoss": boss, "_sequence": seq}


def alternate(kinds, first="Right"):
    other = {"Right": "Left", "Left": "Right"}
    out, side = [], first
    for k in kinds:
        out.append((k, side))
        side = other[side]
    return out


# Levels: list of stages, each a spawn list (None: the scripted opening).
LEVELS = [
    [None, ["Thug", "Thug"], ["Thug", "Thug", "Thug"]],
    [["Thug", "Thug", "Runner"], ["Thug", "Runner", "Thug", "Runner"], ["Thug", "Thug", "Runner", "Thug"]],
    [["Runner", "Runner", "Thug"], ["Thug", "Brute", "Thug"], ["Runner", "Thug", "Runner", "Brute"]],
    [["Thug", "Runner", "Thug", "Runner"], ["Brute", "Thug", "Runner", "Thug"],
     ["Runner", "Runner", "Brute", "Thug", "Runner"]],
    [["Runner", "Thug", "Runner", "Thug", "Runner"], ["Brute", "Runner", "Brute", "Thug"],
     ["Thug", "Runner", "Thug", "Brute", "Runner"], ["Runner", "Brute", "Runner", "Brute", "Thug"]],
    [["Thug", "Runner", "Brute", "Runner", "Thug"], ["Brute", "Runner", "Thug", "Brute", "Runner"],
     ["Runner", "Runner", "Brute", "Thug", "Runner", "Brute"], ["Thug", "Runner", "Boss", "Runner"]],
]
BONUS = [["Thug"] * 6, ["Runner", "Thug"] * 4]


def spawn_assets_and_levels():
    assets, scenes = {}, {}
    for n, stages in enumerate(boss.arrange_levels(LEVELS), start=1):
        names = []
        for s, kinds in enumerate(stages, start=1):
            if kinds is None:
                names.append(None)
                continue
            name = f"Level{n}Stage{s}"
            cap, delay = tuning.stage_pacing(n)
            assets[name] = spawn(alternate(kinds, "Right" if s % 2 else "Left"), start=1.0, max_enemies=cap,
                                 delay=delay, boss="Boss" in kinds)
            names.append(name)
        scenes[f"Level{n}"] = level_scene(f"Level{n}", names, THEMES[n - 1], FOGS[n - 1])
    names = []
    for s, kinds in enumerate(BONUS, start=1):
        name = f"Bonus1Stage{s}"
        cap, delay = tuning.bonus_pacing()
        assets[name] = spawn(alternate(kinds), start=0.6, max_enemies=cap, delay=delay)
        names.append(name)
    scenes["Bonus1"] = level_scene("Bonus1", names, ("FloorGold", "WallGold", "PropGold"), "#f3d98aff")
    return assets, scenes


LEVEL_MATERIALS = {
    "FloorConcrete": "#9a9a9a", "FloorAsphalt": "#5d6168", "FloorSand": "#d8c08c", "FloorDark": "#3c3a40",
    "FloorGold": "#e0b94c", "WallBrick": "#b5654b", "WallBlue": "#5277a8", "WallSand": "#c9a46a",
    "WallDark": "#433d4f", "WallGold": "#f0d27a", "PropCrate": "#a97942", "PropBarrel": "#4f7f4a",
    "PropRed": "#a33a3a", "PropGold": "#fff0b0", "WindowGlass": "#2d3f5e", "Trim": "#e8e0d0",
}


def level_materials():
    return {k: {"type": "Material", "_color": v + "ff", "_shader": "Ramp"} for k, v in LEVEL_MATERIALS.items()}
