"""The finish screens: the win and lose screens' pop-ups in their order, the reward with its
multiplier wheel, the revive offer, the bonus level offers, and the game-scene components that
drive them (reward table, revive, bonus checker)."""

import sys

from content import clips, combo_progress, png, preview_stage

# The wheel's sections, left to right over the top, and the size of each (a fraction of a half
# turn). Their image rotations and borders are laid out here, at design time.
WHEEL_MULTIPLIERS = [2, 3, 5, 3, 2]
WHEEL_SECTION_SIZE = 0.2
WHEEL_COLORS = ["#3fa9f5ff", "#8bd346ff", "#ff4f9aff", "#8bd346ff", "#3fa9f5ff"]
# The arrow hangs down at rotation 0; swinging between these rotations it sweeps the upper half.
ARROW_SWING = (95, 265)
ARROW_SWING_SECONDS = 1.4

# Reward table: the plain reward of each level of the container, and of each bonus level.
LEVEL_REWARDS = [35, 40, 45, 50, 55, 60]
BONUS_REWARDS = [80]
RV_COEFFICIENT = 2.5
LOSE_COEFFICIENT = 0.3

# Ordinary levels won before this win, after which a bonus level is offered for a video, or free.
BONUS_AFTER_LEVELS = [2, 5, 8, 11, 14, 17, 20]
FREE_BONUS_AFTER_LEVELS = [3, 9, 15]

GOD_MODE_TIME = 2.5
MAX_REVIVES = 1
BONUS_FOV = 62

COIN_TAG = '<sprite name="Coin">'

GC = {"target": "Controller", "component": "GameController"}
REWARD = {"target": "Controller", "component": "MoneyAddSettings"}


def section_borders(rotation_z, size, mirrored=False):
    """The rule the game's MultiplierSection.SetSize applies, for a section image turned about z."""
    upright = abs(rotation_z % 360) < 1e-5
    span = 180 * size
    if mirrored:
        c = -180 if upright else 360 - (rotation_z + 180)
        return [c, c + span]
    c = 0 if upright else rotation_z - 360
    return [c - span, c]


def _rect(size, pos=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "_anchorMin": list(anchor), "_anchorMax": list(anchor),
            "_sizeDelta": list(size), "_anchoredPosition": list(pos), "_pivot": list(pivot)}


def _full():
    return {"type": "RectTransform", "_anchorMin": [0, 0], "_anchorMax": [1, 1], "_sizeDelta": [0, 0],
            "_anchoredPosition": [0, 0], "_pivot": [0.5, 0.5]}


def _text(name, value, size, pos, box=(1000, 150), color="#ffffffff", extra=None):
    return {"name": name, "components": [
        _rect(box, pos), {"type": "Text", "_text": value, "_fontSize": size, "_alignment": "Center",
                          "_color": color, "_raycastTarget": False, "_spriteAsset": "MoneyIcons"}] + (extra or [])}


def _button(name, label, pos, on_click, color="#f5d132ff", size=(620, 160), font=64, extra=None):
    return {"name": name, "components": [
        _rect(size, pos), {"type": "UiImage", "_color": color},
        {"type": "Button", "_onClick": on_click + [{"target": "Sounds/Button", "component": "AudioSource",
                                                    "method": "Play"}]}] + (extra or []),
        "children": [_text("Label", label, font, (0, 0), box=size, color="#1b1b1bff")]}


def _video_button(name, label, pos, path, placement, on_success, on_failure=(), extra_click=()):
    """A button that asks for a rewarded video; the reward is given only when it was watched."""
    shower = {"type": "RVShower", "OnRVShowSuccessed": list(on_success), "OnRVShowFailed": list(on_failure)}
    click = list(extra_click) + [{"target": path, "component": "RVShower", "method": "ShowRV",
                                  "argument": placement}]
    return _button(name, label, pos, click, color="#7ee08aff", extra=[shower])


def _notification(screen, name, kind, popup_children, due=False, auto_close=False, popup_components=None):
    """A pop-up holder: the gate shows or hides its Popup child, which starts hidden."""
    path = f"{screen}/{name}"
    return {"name": name, "components": [
        _full(),
        {"type": "Activatable", "onActivationChanged": [{"target": f"{path}/Popup", "method": "SetActive"}]},
        {"type": "Notification", "_objectToActivate": path, "_type": kind, "_needToShow": due,
         "_autoClose": auto_close}],
        "children": [{"name": "Popup", "active": False, "components": [_full()] + (popup_components or []),
                      "children": popup_children}]}


def _close(path):
    return {"target": path, "component": "Notification", "method": "Close"}


def _wheel(popup):
    wheel = f"{popup}/Wheel"
    sections, images = [], []
    for i, multiplier in enumerate(WHEEL_MULTIPLIERS):
        # Section i covers the arrow's rotations from (r - size x 180) to r.
        rotation = ARROW_SWING[0] - 5 + 180 * WHEEL_SECTION_SIZE * (i + 1)
        name = f"Section{i}"
        # The fill's apex is the middle of the image's right edge, so the sections turn about the hub.
        # Turning by r sweeps clockwise on screen; the wedge of r covers the arrow at r - 36 to r.
        images.append({"name": name, "rotation": [0, 0, rotation], "components": [
            _rect((300, 600), pivot=(1, 0.5)),
            {"type": "UiImage", "_color": WHEEL_COLORS[i], "_type": "Filled", "_fillMethod": "Radial180",
             "_fillOrigin": 3, "_fillClockwise": True, "_fillAmount": WHEEL_SECTION_SIZE,
             "_raycastTarget": False}]})
        sections.append({"_sectionImage": f"{wheel}/{name}", "_multiplier": multiplier,
                         "_borders": section_borders(rotation, WHEEL_SECTION_SIZE)})
    arrow = {"name": "Arrow", "rotation": [0, 0, ARROW_SWING[0]], "components": [
        _rect((26, 290), pivot=(0.5, 1)), {"type": "UiImage", "_color": "#ffffffff", "_raycastTarget": False},
        {"type": "Animator", "_controller": "MultiplierArrow"},
        {"type": "MultiplierArrowHolder", "_speed": 1, "_animator": f"{wheel}/Arrow"}]}
    hub = {"name": "Hub", "components": [_rect((60, 60)), {"type": "UiImage", "_color": "#1b1b1bff",
                                                              "_raycastTarget": False}]}
    return {"name": "Wheel", "components": [
        _rect((600, 300), (0, 150)),
        {"type": "MultiplierSections", "_sections": [{"_sectionSize": WHEEL_SECTION_SIZE, "_sections": sections}]}],
        "children": images + [arrow, hub]}


def _reward_popup(screen):
    name = "Reward"
    holder = f"{screen}/{name}"
    popup = f"{holder}/Popup"
    wheel = f"{popup}/Wheel"
    arrow = {"target": f"{wheel}/Arrow", "component": "MultiplierArrowHolder"}
    video = _video_button(
        "MultiplierButton", "get 0 " + COIN_TAG, (0, -110), f"{popup}/MultiplierButton", "Multiplier",
        on_success=[dict(REWARD, method="AddMoneyByRV"), _close(holder)],
        # The video was not watched to the end: the wheel swings again and the offer stays.
        on_failure=[dict(arrow, method="Play")],
        extra_click=[dict(arrow, method="Stop"),
                     {"target": popup, "component": "MultiplierValueGetter", "method": "ApplyValue"}])
    plain = _button("TakeRewardButton", "get 0 " + COIN_TAG, (0, -300),
                    [dict(REWARD, method="AddMoneyByDefault"), _close(holder)], color="#ffffffff", size=(460, 120),
                    font=52)
    components = [
        {"type": "MultiplierValueGetter", "_sections": wheel, "_arrowHolder": f"{wheel}/Arrow",
         "_moneyAdder": "Controller"},
        {"type": "MultiplierButtonNamer", "_valueGetter": popup, "_buttonName": f"{popup}/MultiplierButton/Label",
         "_moneyIconCode": COIN_TAG},
        {"type": "MoneyAdderDrawer", "_rvButtonText": f"{popup}/MultiplierButton/Label",
         "_buttonText": f"{popup}/TakeRewardButton/Label", "_spriteName": "Coin", "_winScreen": True}]
    return _notification(screen, name, "AddMoney", [_wheel(popup), video, plain], due=True,
                         popup_components=components)


def _bonus_popups(screen):
    rv = f"{screen}/BonusOffer"
    free = f"{screen}/FreeBonus"
    preview, preview_components = combo_progress.bonus_preview(f"{rv}/Popup")
    offer = _notification(screen, "BonusOffer", "WatchRVForBonusLvl", [
        preview,
        _text("Text", "Bonus level!", 90, (0, 250), color="#7ee08aff"),
        _video_button("BonusRVButton", "Play it (video)", (0, 0), f"{rv}/Popup/BonusRVButton", "BonusLevel",
                      on_success=[dict(GC, method="BonusLvlClicked")]),
        _button("NoBonusButton", "No thanks", (0, -200), [preview_stage.stop(f"{rv}/Popup"), _close(rv)],
                color="#ffffffff", size=(420, 110), font=48)], popup_components=preview_components)
    gift = _notification(screen, "FreeBonus", "FreeBonusLvl", [
        _text("Text", "A free bonus level!", 90, (0, 250), color="#7ee08aff"),
        _button("FreeBonusButton", "Play it", (0, 0), [dict(GC, method="BonusLvlClicked")], color="#7ee08aff"),
        _button("SkipBonusButton", "Skip", (0, -200), [_close(free)], color="#ffffffff", size=(420, 110), font=48)])
    return [offer, gift]


def win_screen(base):
    screen = f"{base}/Panel"
    fs = sys.modules[__name__]
    order = combo_progress.win_screen_popups(fs, screen) + _bonus_popups(screen) + [
        _reward_popup(screen),
        _notification(screen, "AddedMoney", "AddedMoney", [
            _text("Text", "+0 " + COIN_TAG, 80, (0, -480), color="#ffd54aff",
                  extra=[{"type": "AddedMoneyText", "_moneyText": f"{screen}/AddedMoney/Popup/Text",
                          "_moneyIconSprite": COIN_TAG, "_moneyAdder": "Controller"}])],
            due=True, auto_close=True),
        _notification(screen, "Finish", "FinishButton", [
            _button("NextButton", "Next", (0, -650), [dict(GC, method="NextClicked")])], due=True),
    ]
    return _screen(base, "Level complete!", "#ffd54aff", order, [], [combo_progress.progress_bar(screen)],
                   haptic="Success")


def lose_screen(base):
    screen = f"{base}/Panel"
    revive = f"{screen}/Revive"
    order = [
        _notification(screen, "Revive", "Revive", [
            _text("Text", "Keep fighting?", 90, (0, 250)),
            _video_button("ReviveButton", "Revive (video)", (0, 0), f"{revive}/Popup/ReviveButton", "Revive",
                          on_success=[_close(revive), {"target": "Controller", "component": "ReviveLogic",
                                                       "method": "Revive"}, dict(GC, method="ReviveClicked")]),
            _button("NoReviveButton", "No thanks", (0, -200), [_close(revive)], color="#ffffffff", size=(420, 110),
                    font=48)]),
        _notification(screen, "Consolation", "AddMoney", [
            _text("Text", "+0", 80, (0, -250), color="#ffd54aff")], due=True, auto_close=True,
            popup_components=[{"type": "MoneyAdderDrawer", "_moneyToAddText": f"{screen}/Consolation/Popup/Text",
                               "_winScreen": False}]),
        _notification(screen, "Finish", "FinishButton", [
            _button("RestartButton", "Restart", (0, -450),
                    [dict(REWARD, method="AddMoneyByLose"), dict(GC, method="RestartClicked")], color="#ffffffff")],
            due=True),
    ]
    return _screen(base, "Knocked out", "#ff6b5aff", order,
                   [{"target": "Controller", "component": "ReviveChecker", "method": "CheckCanRevive"}],
                   haptic="Failure")


def _haptic_on_show(panel, kind):
    """A pulse of the phone as the panel shows: the hand feels the win or the loss."""
    return [{"type": "ActivateHaptic", "_type": kind},
            {"type": "OnEnableDisableEvents",
             "OnEnbaled": [{"target": panel, "component": "ActivateHaptic", "method": "Activate"}]}]


def _screen(base, title, title_color, order, on_open, components=(), haptic=None):
    """A finish screen: its gate shows the panel, then runs the checks and starts the showing."""
    panel = f"{base}/Panel"
    pulse = _haptic_on_show(panel, haptic) if haptic else []
    listeners = [{"target": panel, "method": "SetActive"}] + on_open + [
        {"target": panel, "component": "NotificationOrder", "method": "Execute"}]
    return {"name": base.rsplit("/", 1)[1], "components": [
        _full(), {"type": "Activatable", "onActivationChanged": listeners}] + list(components),
        "children": [{"name": "Panel", "active": False, "components": [
            _full(), {"type": "NotificationOrder", "_notificationOrder": [f"{panel}/{o['name']}" for o in order]},
            *pulse],
            "children": [
                {"name": "Dim", "components": [_full(), {"type": "UiImage", "_color": "#000000a0"}]},
                _text("Title", title, 120, (0, 720), color=title_color)] + order}]}


def controller_components():
    """The game scene's reward table, revive, bonus offer and pop-up manager (on the Controller)."""
    def rewards(prefix, amounts):
        return [{"LevelName": f"{prefix}{i + 1}", "MoneyToAdd": m} for i, m in enumerate(amounts)]
    return [
        {"type": "MoneyAddSettings", "_levelManager": "Controller", "_rvCoefficient": RV_COEFFICIENT,
         "_loseCoefficient": LOSE_COEFFICIENT, "_addMoneyAfterLevelPassed": rewards("Level", LEVEL_REWARDS),
         "_addMoneyAfterBonusLevelPassed": rewards("Bonus", BONUS_REWARDS), "_levelContainer": "Levels",
         "_bonusLevelContainer": "BonusLevels",
         "OnAddedMoney": [{"target": "Sounds/Button", "component": "AudioSource", "method": "Play"}]},
        {"type": "NotificationsManager", "_notificationScreens": ["Screens/FinishScreen/Win/Panel",
                                                                  "Screens/FinishScreen/Lose/Panel"]},
        {"type": "BonusLvlShowChecker", "_showFreeBonusAfterLvls": FREE_BONUS_AFTER_LEVELS,
         "_showBonusAfterLvls": BONUS_AFTER_LEVELS},
        {"type": "ReviveChecker"},
        {"type": "ReviveLogic", "_ragdollObject": "Player/Ragdoll", "_ragdollModel": "Player/Ragdoll/Bones",
         "_ragdollParent": "Player", "_playerModelObject": "Player/Rig", "_playerUnit": "Player",
         "_animator": "Player", "_playerInput": "Player", "_godModeTime": GOD_MODE_TIME,
         "_maxRevivesCount": MAX_REVIVES},
        {"type": "BonusLvlFOVChanger", "_levelManager": "Controller", "_camera": "CameraRig/MainCamera",
         "_targetFOV": BONUS_FOV},
    ]


def arrow_controller():
    return {"parameters": [{"name": "AnimationSpeed", "type": "float", "default": 1}],
            "layers": [{"name": "Base", "defaultState": "Swing", "states": [
                {"name": "Swing", "clip": "ArrowSwing", "speedParameter": "AnimationSpeed"}]}]}


def arrow_clip():
    a, b = ARROW_SWING
    t = ARROW_SWING_SECONDS
    return {"length": 2 * t, "loop": True, "interpolation": "smooth",
            "bones": {".": {"rotation": [[0, 0, 0, a], [t, 0, 0, b], [2 * t, 0, 0, a]]}}}


def get_up_clip():
    """From the ragdoll lying on its back to the guard."""
    lying = clips.full({"Hips": (-80, 0, 0), "Spine": (-5, 0, 0), "Chest": (0, 0, 0), "Head": (-10, 0, 0),
                        "UpperArmL": (-20, 0, -60), "UpperArmR": (-20, 0, 60), "LowerArmL": (-10, 0, 0),
                        "LowerArmR": (-10, 0, 0), "UpperLegL": (0, 0, 0), "LowerLegL": (0, 0, 0),
                        "UpperLegR": (0, 0, 0), "LowerLegR": (0, 0, 0)})
    sitting = clips.full({"Hips": (-20, 0, 0), "Spine": (40, 0, 0), "Chest": (10, 0, 0),
                          "UpperArmL": (20, 0, -30), "UpperArmR": (20, 0, 30), "UpperLegL": (-100, 0, 0),
                          "LowerLegL": (120, 0, 0), "UpperLegR": (-70, 0, 0), "LowerLegR": (130, 0, 0)})
    crouch = clips.full({"Hips": (0, 0, 0), "Spine": (30, 0, 0), "UpperLegL": (-70, 0, 0), "LowerLegL": (100, 0, 0),
                         "UpperLegR": (-60, 0, 0), "LowerLegR": (90, 0, 0)})
    stand = clips.full({"Hips": (0, 0, 0)})
    return clips.clip(1.2, [(0, lying), (0.4, sitting), (0.8, crouch), (1.2, stand)],
                      hips=[(0, 0.2), (0.4, 0.45), (0.8, 0.7), (1.2, clips.HIPS_GUARD_Y)])


def coin_png(size=48):
    """A gold coin with a darker rim, as PNG bytes."""
    c = (size - 1) / 2

    def pixel(x, y):
        d = ((x - c) ** 2 + (y - c) ** 2) ** 0.5
        if d <= c - 4:
            return (255, 213, 74, 255)
        return (196, 140, 20, 255) if d <= c else (0, 0, 0, 0)
    return png.encode(size, pixel)


def assets():
    """Relative path below content/ -> JSON data."""
    return {
        "animation/clips/ArrowSwing.json": arrow_clip(),
        "animation/clips/GetUp.json": get_up_clip(),
        "animation/controllers/MultiplierArrow.json": arrow_controller(),
        "assets/ui/MoneyIcons.json": {"type": "SpriteAsset", "_sprites": ["Coin"]},
    }
