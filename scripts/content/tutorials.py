"""The lessons a new player meets once each: how to tap (after level 1's scripted opening), the
super punch (on the level where it first charges), the upgrade shop (on the start screen of a
chosen level), and the mark every tap leaves on the screen.

Everything here is added on top of what the other modules write (the game scene's screens and
HUD, level 1's scene), so that those stay as they are."""

import math

from . import png

# The number of won levels (LevelInfo.PassThrough) at which each lesson runs.
SUPER_PUNCH_LEVEL = 1
UPGRADE_LEVEL = 2
# The super punch charges sooner on its lesson's level: a new player meets it in the first stage.
TUTORIAL_PUNCHES_TO_FILL = 6
# Real seconds between the end of the stage and the super punch window; and before the other
# screens show, so that what led to them can be seen first.
SUPER_PUNCH_DELAY = 0.6
BASIC_DELAY = 0.5
UPGRADE_DELAY = 0.4

HAND = "TutorialHand"
RING = "TapRing"
TAP_MARK = "TapMark"

TUTORIALS = "Tutorials"
HUD = "Screens/GameScreen/Hud"
SUPER_WINDOW = f"{HUD}/SuperPunchTutorial"
SUPER_BUTTON = f"{HUD}/SuperPunch/SuperPunchButton"
START = "Screens/StartScreen"
UPGRADE = f"{START}/UpgradeTutorial"
BASIC_UI = "TutorialUi"
BASIC = f"{BASIC_UI}/BasicTutorial"
# The screens' own names: the bot and the screenshots look for them.
BASIC_SCREEN = "BasicTutorialScreen"
SUPER_WINDOW_NAME = "SuperPunchTutorialWindow"
UPGRADE_SCREEN = "UpgradeTutorialScreen"

DIM = "#000000a0"
GOLD = "#ffd54aff"


# ---------------------------------------------------------------------------------------------
# Pictures

def _hand_pixel(size):
    """A white pointing hand with a dark outline, its finger up; the outline is the shape grown."""
    s = size / 128

    def inside(x, y, grow):
        def rounded(x0, y0, x1, y1, r):
            cx, cy = min(max(x, x0 + r), x1 - r), min(max(y, y0 + r), y1 - r)
            return math.hypot(x - cx, y - cy) <= r + grow
        palm = rounded(30 * s, 64 * s, 104 * s, 122 * s, 16 * s)
        # The index finger rises from the thumb's side; the other three are folded knuckles.
        finger = rounded(34 * s, 6 * s, 56 * s, 84 * s, 11 * s)
        knuckles = any(math.hypot(x - kx * s, y - 66 * s) <= 11 * s + grow for kx in (67, 81, 94))
        thumb = rounded(14 * s, 72 * s, 42 * s, 100 * s, 12 * s)
        return palm or finger or thumb or knuckles

    def pixel(x, y):
        if inside(x + 0.5, y + 0.5, 0):
            return (255, 255, 255, 255)
        if inside(x + 0.5, y + 0.5, 5 * s):
            return (30, 30, 40, 255)
        return (0, 0, 0, 0)
    return pixel


def _ring_pixel(size):
    """A soft white ring."""
    c = size / 2

    def pixel(x, y):
        d = math.hypot(x + 0.5 - c, y + 0.5 - c) / c
        alpha = max(0.0, 1 - abs(d - 0.82) / 0.12)
        return (255, 255, 255, int(255 * min(1.0, alpha * 1.6)))
    return pixel


def sprites():
    return {HAND: png.encode(128, _hand_pixel(128)), RING: png.encode(128, _ring_pixel(128))}


# ---------------------------------------------------------------------------------------------
# Small pieces

def _rect(anchor, size, pos, anchor_max=None):
    return {"type": "RectTransform", "_anchorMin": list(anchor), "_anchorMax": list(anchor_max or anchor),
            "_sizeDelta": list(size), "_anchoredPosition": list(pos), "_pivot": [0.5, 0.5]}


def _full():
    return _rect((0, 0), (0, 0), (0, 0), anchor_max=(1, 1))


def _image(name, color, size, pos, anchor=(0.5, 0.5), sprite=None, rotation=0, raycast=False):
    image = {"type": "UiImage", "_color": color, "_raycastTarget": raycast}
    if sprite:
        image.update({"_sprite": sprite, "_preserveAspect": True})
    o = {"name": name, "components": [_rect(anchor, size, pos), image]}
    if rotation:
        o["rotation"] = [0, 0, rotation]
    return o


def _text(name, value, size, pos, box, anchor=(0.5, 0.5), color="#ffffffff"):
    return {"name": name, "components": [
        _rect(anchor, box, pos),
        {"type": "Text", "_text": value, "_fontSize": size, "_alignment": "Center", "_color": color,
         "_raycastTarget": False}]}


def _hand(name, pos, anchor=(0.5, 0.5), rotation=0, size=170):
    return _image(name, "#ffffffff", (size, size), pos, anchor, sprite=HAND, rotation=rotation)


def _timer(delay, listeners):
    """Shows what it is wired to some real seconds after it is started."""
    return {"type": "ActivationTimer", "_setActive": True, "_delay": delay, "_unscaledTime": True,
            "ChangeActiveStateOnTimeEnd": listeners}


# ---------------------------------------------------------------------------------------------
# The basic lesson, in level 1's scene (its stage is there); drawn over the game's screens.

def basic_tutorial_screen():
    screen = f"{BASIC}/{BASIC_SCREEN}"
    logic = {"target": BASIC, "component": "BasesTutorialLogic"}
    halves = []
    for side, x, tint in (("Left", 0, "#4fa8ff40"), ("Right", 0.5, "#ff6a4f40")):
        halves.append({"name": f"{side}Half", "components": [
            _rect((x, 0), (-12, -12), (0, 0), anchor_max=(x + 0.5, 1)),
            {"type": "UiImage", "_color": tint, "_raycastTarget": False}]})
    children = halves + [
        _text("Title", "Tap to fight!", 110, (0, -420), (1000, 160), anchor=(0.5, 1), color=GOLD),
        _text("Caption", "Tap the left or the right half<br>to punch that way", 60, (0, -600), (1000, 200),
              anchor=(0.5, 1)),
        _text("LeftLabel", "LEFT", 80, (-270, 60), (400, 120), color="#bfe0ffff"),
        _text("RightLabel", "RIGHT", 80, (270, 60), (400, 120), color="#ffd0c4ff"),
        _image("LeftSpot", "#ffffffc0", (150, 150), (-270, -330), sprite=RING),
        _image("RightSpot", "#ffffffc0", (150, 150), (270, -330), sprite=RING),
        # Fingers down on the spots: "tap here".
        _hand("LeftHand", (-250, -190), rotation=180),
        _hand("RightHand", (290, -190), rotation=180),
        _text("Prompt", "Tap anywhere to start", 56, (0, 90), (1000, 100), anchor=(0.5, 0), color="#ffffffcc"),
    ]
    return {"name": BASIC_SCREEN, "active": False, "components": [
        _full(), {"type": "UiImage", "_color": DIM},
        # The tap that closes the lesson is the lesson's first tap.
        {"type": "Button", "_colors": {"pressed": "#ffffffff", "highlighted": "#ffffffff"}, "_onClick": [
            dict(logic, method="CompleteTutorial"), dict(logic, method="PauseGame", argument=False),
            {"target": screen, "method": "SetActive", "argument": False}]}],
        "children": children}


def basic_tutorial(stage_path):
    logic = {"type": "BasesTutorialLogic", "_scenarioStage": stage_path,
             "OnTutorialStart": [{"target": BASIC, "component": "ActivationTimer", "method": "Execute"}]}
    timer = _timer(BASIC_DELAY, [{"target": f"{BASIC}/{BASIC_SCREEN}", "method": "SetActive"},
                                 {"target": BASIC, "component": "BasesTutorialLogic", "method": "PauseGame"}])
    return {"name": BASIC_UI, "components": [
        _full(), {"type": "Canvas", "_scaleMode": "ScaleWithScreenSize", "_referenceResolution": [1080, 1920],
                  "_matchWidthOrHeight": 0.5, "_sortingOrder": 5}],
        "children": [{"name": "BasicTutorial", "components": [_full(), logic, timer],
                      "children": [basic_tutorial_screen()]}]}


def add_basic_tutorial(level_scene):
    """Level 1: the lesson follows the stage of the scripted opening."""
    root = level_scene["objects"][0]
    scripted = next(c for c in root["children"]
                    if any(k.get("type") == "FirstLevelScenarioStage" for k in c.get("components", [])))
    level_scene["objects"].append(basic_tutorial(f"{root['name']}/{scripted['name']}"))
    return level_scene


# ---------------------------------------------------------------------------------------------
# The super punch lesson: a window over the HUD, under the button it points at.

def actions(shared):
    """The super punch of the lesson's level: the game's own, charged sooner."""
    config = dict(shared["SuperPunch"])
    config["_punchesCountToFill"] = TUTORIAL_PUNCHES_TO_FILL
    return {"SuperPunchTutorial": config}


def super_punch_window():
    window = f"{SUPER_WINDOW}/{SUPER_WINDOW_NAME}"
    # Between the combo readout and the button it points at.
    panel = {"name": "Panel", "components": [_rect((0.5, 0.5), (900, 380), (0, -20)),
                                             {"type": "UiImage", "_color": "#1d2333f0", "_raycastTarget": False}],
             "children": [
                 _text("Title", "SUPER PUNCH!", 100, (0, 100), (880, 140), color=GOLD),
                 _text("Caption", "It is charged: tap SUPER<br>to strike every enemy at once", 54, (0, -70),
                       (880, 200))]}
    return {"name": "SuperPunchTutorial", "components": [
        _full(), {"type": "Activatable", "onActivationChanged": [{"target": window, "method": "SetActive"}]}],
        "children": [{"name": SUPER_WINDOW_NAME, "active": False, "components": [
            _full(), {"type": "UiImage", "_color": DIM}],
            "children": [panel, _hand("Hand", (0, 600), anchor=(0.5, 0), rotation=180, size=200)]}]}


def super_punch_tutorial():
    return {"name": TUTORIALS, "components": [
        {"type": "SuperPunchTutorial", "_tutorialPunchConfig": "SuperPunchTutorial", "_superPunchHolder": "Player",
         "_manager": "Controller", "_tutorialWindow": SUPER_WINDOW, "_superMoveButton": SUPER_BUTTON,
         "_delay": SUPER_PUNCH_DELAY, "_showOnLevel": SUPER_PUNCH_LEVEL}]}


# ---------------------------------------------------------------------------------------------
# The shop lesson, on the start screen: over the tap-to-start area and under the shop.

def upgrade_tutorial():
    screen = f"{UPGRADE}/{UPGRADE_SCREEN}"
    hide = {"target": screen, "method": "SetActive", "argument": False}
    return {"name": "UpgradeTutorial", "components": [
        _full(),
        {"type": "ShowUpgradeTutorialOnLevel", "_levelNumber": UPGRADE_LEVEL, "_target": UPGRADE},
        _timer(UPGRADE_DELAY, [{"target": screen, "method": "SetActive"}])],
        "children": [{"name": UPGRADE_SCREEN, "active": False, "components": [
            # A tap beside the shop puts the lesson away for now; a purchase ends it.
            _full(), {"type": "UiImage", "_color": DIM},
            {"type": "Button", "_colors": {"pressed": "#ffffffff", "highlighted": "#ffffffff"}, "_onClick": [hide]}],
            "children": [
                _text("Title", "Get stronger!", 100, (0, -1160), (1000, 140), anchor=(0.5, 1), color=GOLD),
                _text("Caption", "Spend your coins on an upgrade", 58, (0, -1270), (1000, 100), anchor=(0.5, 1)),
                # Under the damage upgrade, finger up at it.
                _hand("Hand", (250, -960), anchor=(0.5, 1), size=190)]}]}


def on_upgrade_bought():
    """What each upgrade button adds to its presses: the lesson is done and put away."""
    return [{"target": UPGRADE, "component": "ShowUpgradeTutorialOnLevel", "method": "TutorialCompleted"},
            {"target": f"{UPGRADE}/{UPGRADE_SCREEN}", "method": "SetActive", "argument": False}]


# ---------------------------------------------------------------------------------------------
# The tap mark

def tap_mark_template():
    """A ring that grows and fades in real time (a tap over a paused game leaves one too); its gate
    starts both as soon as the copy is made."""
    run = lambda component: {"target": TAP_MARK, "component": component, "method": "TryExecute", "argument": True}
    settings = {"straightFunction": "EaseOutQuad", "time": 0.5, "unscaledTime": True}
    return {"name": TAP_MARK, "components": [
        _rect((0.5, 0.5), (130, 130), (0, 0)),
        {"type": "UiImage", "_sprite": RING, "_color": "#ffffffe0", "_raycastTarget": False},
        {"type": "FloatToGraphicAlpha"},
        {"type": "EaseScale", "startScale": [0.35, 0.35, 1], "endScale": [1.5, 1.5, 1], "overrideScaleOnStart": True,
         "settings": settings},
        {"type": "EaseFloat", "startValue": 0.9, "endValue": 0, "settings": settings,
         "onValueChanged": [{"target": TAP_MARK, "component": "FloatToGraphicAlpha", "method": "FloatChanged"}]},
        {"type": "Activatable", "onActivationChanged": [run("EaseScale"), run("EaseFloat")]}]}


def tap_highlighter():
    return {"name": "TapMarks", "components": [_full(), {"type": "TapHighlighter", "_tapTemplate": TAP_MARK}]}


# ---------------------------------------------------------------------------------------------
# Into the game scene

def _child(node, name):
    return next(c for c in node.get("children", []) if c.get("name") == name)


def _find(node, path):
    for name in path.split("/"):
        node = _child(node, name)
    return node


def add_to_game_scene(scene):
    """The super punch lesson and its window, the shop lesson and the tap marks."""
    objects = scene["objects"]
    screens = next(o for o in objects if o.get("name") == "Screens")
    objects.append(super_punch_tutorial())

    hud = _find(screens, "GameScreen/Hud")
    at = hud["children"].index(_child(hud, "SuperPunch"))
    hud["children"].insert(at, super_punch_window())
    button = _find(screens, "GameScreen/Hud/SuperPunch/SuperPunchButton")
    clicks = next(c for c in button["components"] if c["type"] == "Button")["_onClick"]
    # Closed first: the press then fires the super move in a running game.
    clicks.insert(0, {"target": TUTORIALS, "component": "SuperPunchTutorial", "method": "CloseWindow"})

    start = _child(screens, "StartScreen")
    start["children"].insert(start["children"].index(_child(start, "Shop")), upgrade_tutorial())
    shop = _child(start, "Shop")
    for key in ("Health", "Damage"):
        upgrade = _child(shop, f"{key}Button")
        next(c for c in upgrade["components"] if c["type"] == "Button")["_onClick"] += on_upgrade_bought()

    # Over every screen but the fade.
    screens["children"].insert(screens["children"].index(_child(screens, "Fade")), tap_highlighter())
    return scene
