"""The upgrade shop: the two upgrade assets, the shop on the start screen with its video offers,
the reminder pop-up, the money icon, and the fighter's upgrade animation with its particles."""

import math
import struct
import zlib

from . import clips

# Per level: Health adds this share of the base health, Damage this much to the damage coefficient.
# Two or three levels are felt: a thug goes down a hit sooner, a brute needs a hit more to floor you.
HEALTH_PER_LEVEL = 0.15
DAMAGE_PER_LEVEL = 0.12

UPGRADES = {
    # key: (display name, coefficient per level, the UpgradeSystem method that buys it)
    "Health": ("Health", HEALTH_PER_LEVEL, "UpgradeHealth"),
    "Damage": ("Damage", DAMAGE_PER_LEVEL, "UpgradeDamage"),
}

SHOP = "Screens/StartScreen/Shop"
UPGRADE_SYSTEM = {"target": "Player", "component": "UpgradeSystem"}
ICONS = "ShopIcons"
MONEY_ICON = "MoneyIcon"
PARTICLE_MATERIAL = "UpgradeSpark"


def upgrade_assets():
    """The settings assets: the two upgrades (cap and prices at their defaults) and the price icons."""
    out = {f"economy/{key}Upgrade": {"type": "UpgradeComponent", "_name": name, "_coefficient": coefficient}
           for key, (name, coefficient, _) in UPGRADES.items()}
    out[f"economy/{ICONS}"] = {"type": "SpriteAsset", "_sprites": [MONEY_ICON]}
    return out


# ----------------------------------------------------------------------------------------------
# The money icon, drawn here so that it needs no picture tool.

def png(width, height, pixel):
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, height - 1 - y)) for x in range(width)) for y in range(height))
    chunk = lambda kind, data: (struct.pack(">I", len(data)) + kind + data +
                                struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def money_icon_png(size=64):
    """A gold coin: a darker rim, a lighter face and a bright glint at the top left."""
    c = (size - 1) / 2

    def pixel(x, y):
        d = math.hypot(x - c, y - c) / (size / 2)
        if d > 1:
            return (0, 0, 0, 0)
        alpha = int(255 * min(1, (1 - d) * size / 2))
        if d > 0.78:
            return (196, 132, 20, alpha)
        glint = math.hypot(x - c * 0.65, y - c * 1.35) / size
        if glint < 0.12:
            return (255, 246, 190, 255)
        return (255, 204, 48, 255)

    return png(size, size, pixel)


# ----------------------------------------------------------------------------------------------
# The shop on the start screen

def _rect(anchor, size, pos):
    return {"type": "RectTransform", "_anchorMin": list(anchor), "_anchorMax": list(anchor), "_sizeDelta": list(size),
            "_anchoredPosition": list(pos), "_pivot": [0.5, 0.5]}


def _text(name, value, size, pos, box, color="#ffffffff", extra=None):
    return {"name": name, "components": [
        _rect((0.5, 0.5), box, pos),
        {"type": "Text", "_text": value, "_fontSize": size, "_alignment": "Center", "_color": color,
         "_raycastTarget": False, **(extra or {})}]}


def _check_both():
    return [{"target": f"{SHOP}/{key}Button", "component": "UpgradeButton", "method": "CheckEnabled"}
            for key in UPGRADES]


def upgrade_button(key, x, color, sound):
    name, _, method = UPGRADES[key]
    path = f"{SHOP}/{key}Button"
    cost = _text("Cost", "100", 64, (0, -120), (400, 90), extra={"_spriteAsset": ICONS})
    cost["components"].append({"type": "TextColorSwapper", "_text": f"{path}/Cost",
                               "_colors": ["#ffffffff", "#9a9a9aff"]})
    return {"name": f"{key}Button", "components": [
        _rect((0.5, 1), (440, 380), (x, -640)),
        {"type": "UiImage", "_color": color},
        # Not affordable: the whole button is dimmed to grey.
        {"type": "Button", "_colors": {"normal": "#ffffffff", "highlighted": "#f4f4f4ff", "pressed": "#c8c8c8ff",
                                       "disabled": "#5a5a5aff"},
         "_onClick": [dict(UPGRADE_SYSTEM, method=method, argument=False)] + _check_both() + [sound]},
        {"type": "UpgradeButton", "_currentUpgrade": f"{key}Upgrade", "_rvButton": f"{SHOP}/{key}Video",
         "_colorSwapper": f"{path}/Cost", "_nameText": f"{path}/Name", "_lvlText": f"{path}/Level",
         "_costText": f"{path}/Cost"}],
        "children": [
            _text("Name", name, 64, (0, 125), (420, 90)),
            _text("LevelCaption", "level", 40, (0, 55), (420, 60), color="#ffffffcc"),
            _text("Level", "0", 96, (0, -25), (420, 110)),
            cost]}


def video_button(key, x, sound):
    _, _, method = UPGRADES[key]
    path = f"{SHOP}/{key}Video"
    granted = [dict(UPGRADE_SYSTEM, method=method, argument=True),
               {"target": f"{SHOP}/{key}Button", "component": "UpgradeButton", "method": "OnUnlockedByRV"}]
    return {"name": f"{key}Video", "active": False, "components": [
        _rect((0.5, 1), (400, 110), (x, -905)),
        {"type": "UiImage", "_color": "#2fa84fff"},
        {"type": "Button", "_onClick": [{"target": path, "component": "RVShower", "method": "ShowRV",
                                         "argument": f"Upgrade {key}"}, sound]},
        {"type": "RVShower", "OnRVShowSuccessed": granted + _check_both()}],
        "children": [_text("Label", "Free: watch video", 40, (0, 0), (400, 110))]}


def balance():
    """The money the player has, top right, as in the fight."""
    money = _text("Money", "0", 72, (0, 0), (330, 110), color="#ffd54aff")
    money["components"][0] = _rect((1, 1), (330, 110), (-200, -110))
    money["components"].append({"type": "CurrencyDrawer", "_currencyLabel": f"{SHOP}/Money"})
    return [{"name": "MoneyBack", "components": [_rect((1, 1), (330, 110), (-200, -110)),
                                                 {"type": "UiImage", "_color": "#00000080", "_raycastTarget": False}]},
            money]


def reminder():
    """Shown over the shop after repeated losses while an upgrade can be paid (and on the A key)."""
    path = f"{SHOP}/Reminder"
    return [
        {"name": "ReminderGate", "components": [
            _rect((0.5, 1), (0, 0), (0, 0)),
            {"type": "Activatable", "onActivationChanged": [{"target": path, "method": "SetActive"}]},
            {"type": "UpgradesReminder", "_remindAfterLevelLoses": 2, "_activator": f"{SHOP}/ReminderGate",
             "_damageUpgrade": "DamageUpgrade", "_healthUpgrade": "HealthUpgrade"}]},
        {"name": "Reminder", "active": False, "components": [
            _rect((0.5, 1), (900, 90), (0, -405)),
            {"type": "UiImage", "_color": "#e8462eff", "_raycastTarget": False},
            {"type": "PulseScale", "amplitude": 0.06, "frequency": 1.5}],
         "children": [_text("Label", "Tough level? Get stronger here!", 50, (0, 0), (900, 90))]},
    ]


def start_screen_shop(sound):
    """The shop object for the start screen's children; drawn over its tap-to-start area."""
    return {"name": "Shop", "components": [{"type": "RectTransform", "_anchorMin": [0, 0], "_anchorMax": [1, 1],
                                            "_sizeDelta": [0, 0]}],
            "children": balance() + [upgrade_button("Health", -250, "#d8424aff", sound),
                                     upgrade_button("Damage", 250, "#e0892aff", sound),
                                     video_button("Health", -250, sound), video_button("Damage", 250, sound)]
            + reminder()}


# ----------------------------------------------------------------------------------------------
# The fighter's side: the upgrade system, its effects and the animation

def upgrade_particles(name, color):
    return {"name": name, "active": False, "position": [0, 0.1, 0], "rotation": [-90, 0, 0], "components": [{
        "type": "ParticleSystem", "_duration": 1, "_looping": True, "_playOnAwake": True, "_startLifetime": 1.0,
        "_startSpeed": 3.2, "_startSize": 0.13, "_startColor": color, "_gravityModifier": -0.1,
        "_maxParticles": 200, "_rateOverTime": 130, "_bursts": [{"time": 0, "count": 30}], "_shape": "Cone",
        "_shapeAngle": 25, "_shapeRadius": 0.55, "_material": PARTICLE_MATERIAL}]}


def particle_material():
    """Alpha-blended, so the effects keep their colour against a bright wall."""
    return {"type": "Material", "_color": "#ffffffff", "_shader": "Particle", "_blendMode": "Alpha"}


def player_components(root):
    return [{"type": "UpgradeSystem", "_unit": root, "_animator": root, "_healthUpgrade": "HealthUpgrade",
             "_damageUpgrade": "DamageUpgrade"},
            {"type": "UpgradeVfxController", "_powerUpParticles": f"{root}/PowerUpParticles",
             "_healthUpParticles": f"{root}/HealthUpParticles"}]


def player_children():
    return [upgrade_particles("PowerUpParticles", "#ff8a2aff"), upgrade_particles("HealthUpParticles", "#54f07aff")]


def flex():
    """Both fists pumped up twice: the fighter feels the new strength."""
    up = clips.full({"UpperArmL": (-10, 0, -95), "LowerArmL": (0, 0, -100), "UpperArmR": (-10, 0, 95),
                     "LowerArmR": (0, 0, 100), "Spine": (-6, 0, 0), "Head": (-12, 0, 0)})
    low = clips.merge(up, {"UpperArmL": (-10, 0, -70), "UpperArmR": (-10, 0, 70)})
    return clips.clip(1.2, [(0, clips.full({})), (0.2, up), (0.45, low), (0.7, up), (1.0, up),
                            (1.2, clips.full({}))], hips=[(0, 0.95), (0.2, 0.9), (0.7, 0.9), (1.2, 0.95)])


def upgrade_any_state():
    upgraded = lambda index: [{"if": "Upgraded"}, {"parameter": "UpgradeIndex", "equals": index}]
    # No transition into the state that plays: a state entered again is entered before it exits,
    # which would switch its particles off while it plays. A second purchase of the same upgrade
    # waits for the first animation to end.
    return [{"to": "PowerUp", "duration": 0.1, "fixedDuration": True, "conditions": upgraded(0), "name": "ToPowerUp"},
            {"to": "HealthUp", "duration": 0.1, "fixedDuration": True, "conditions": upgraded(1),
             "name": "ToHealthUp"}]


def upgrade_states():
    back = [{"to": "IDLE", "exitTime": 1, "duration": 0.2, "fixedDuration": True}]
    idle = {"type": "AnimatorState", "_action": "Idle"}
    return [{"name": "PowerUp", "clip": "Flex", "behaviours": [idle, {"type": "PowerParticlesToggler"}],
             "transitions": back},
            {"name": "HealthUp", "clip": "Victory", "behaviours": [idle, {"type": "HealthParticlesToggler"}],
             "transitions": back}]
