"""Fighter templates (the player, the enemy kinds, the boss) and their settings assets."""

from . import boss, feedback, rig, shop

# The two sides of a fight live on layers of their own, so that the physics matrix forms only the
# pairs a fight needs: a damage trigger meets the other side's bodies and never its own side's.
LAYERS = {"Player": "Fighters", "Enemy": "Enemies"}
DAMAGE_TRIGGER_LAYERS = {"Player": "Triggers", "Enemy": "EnemyTriggers"}
LAYER_INDEX = {"Fighters": 3, "Enemies": 8}
FIGHTERS_MASK = (1 << LAYER_INDEX["Fighters"]) | (1 << LAYER_INDEX["Enemies"])  # either side, for aiming

# Enemy kinds: EnemyConfig values and movement.
ENEMIES = {
    "Thug": {"health": 30, "coefficient": 1.0, "punchDelay": [0.9, 1.6], "firstPunch": 0.6, "restore": 0.4,
             "distance": 0.95, "money": 2, "speed": 1.0},
    "Runner": {"health": 18, "coefficient": 0.8, "punchDelay": [0.4, 0.9], "firstPunch": 0.3, "restore": 0.3,
               "distance": 0.9, "money": 2, "speed": 1.6},
    "Brute": {"health": 80, "coefficient": 1.8, "punchDelay": [1.4, 2.2], "firstPunch": 0.9, "restore": 0.2,
              "distance": 1.1, "money": 4, "speed": 0.75},
    "Boss": {"health": 260, "coefficient": 1.9, "punchDelay": [1.0, 1.8], "firstPunch": 0.8, "restore": 0.15,
             "distance": 1.2, "money": 12, "speed": 0.85},
}


def player_config():
    return {"type": "UnitConfig", "_damageCoefficient": 1,
            "_healthConfig": {"MaxHealth": 100, "ExtraHealth": 0, "Regenerating": True, "RegenerationDelay": 4,
                              "RegenerationTime": 8}}


def enemy_config(kind):
    e = ENEMIES[kind]
    return {"type": "EnemyConfig", "_damageCoefficient": e["coefficient"],
            "_healthConfig": {"MaxHealth": e["health"], "ExtraHealth": 0, "Regenerating": False,
                              "RegenerationDelay": 2, "RegenerationTime": 3},
            "_punchDelayRange": e["punchDelay"], "_firstPuchDelay": e["firstPunch"],
            "_takeDamageRestoreTime": e["restore"], "_targetDistance": e["distance"], "_movementDelay": 1,
            "_moneyDropCount": e["money"]}


def config_name(kind):
    return "PlayerConfig" if kind == "Player" else f"{kind}Config"


def hit_box(root):
    # The body others hit and aim at: from the feet (aim rays start at the fighter's position) to the head.
    return [{"type": "CapsuleCollider", "_isTrigger": True, "_radius": 0.32, "_height": 1.9, "_center": [0, 0.95, 0]},
            {"type": "UnitTrigger", "_unit": root}]


def damage_trigger(root, side, victims):
    return {"name": "DamageTrigger", "layer": DAMAGE_TRIGGER_LAYERS[side], "position": [0, 1.0, 0.55],
            "components": [
                {"type": "CapsuleCollider", "_isTrigger": True, "_radius": 0.65, "_height": 1.6},
                {"type": "TriggerDelegate", "mode": "OnEnterAndExit", "layerMask": 1 << LAYER_INDEX[LAYERS[victims]],
                 "tagMask": {"mask": 1, "tags": [victims]}},
                {"type": "DamageTriggerResizer", "_collider": f"{root}/DamageTrigger"}]}


def common_components(root, kind, controller, speed):
    return [
        {"type": "Unit", "_unitConfig": config_name(kind), "_healthSystem": root, "_motionSolver": root,
         "_rootMotionMovement": root, "_aim": root, "_limbs": root, "_animDamage": root,
         "_comboManager": root, "_healthBar": f"{root}/HealthBar"},
        {"type": "Rigidbody", "_isKinematic": True, "_useGravity": False},
        *hit_box(root),
        {"type": "BrakkaHealthSystem",
         "_onDeath": [{"target": f"{root}/Ragdoll", "component": "RagdollAnimatedSwitch", "method": "ActivatePhysics"},
                      *feedback.on_death(root)]},
        {"type": "MotionSolver", "_rotationSpeed": 16},
        {"type": "Animator", "_controller": controller},
        {"type": "AnimatorActionProcessor", "_animator": root},
        {"type": "UnitAim", "_motionSolver": root, "_animator": root, "_raycastMask": FIGHTERS_MASK,
         "_maxDistance": 9},
        {"type": "RootMotionMovement", "_animator": root, "_motionSolver": root, "_maxSpeed": speed,
         "_stopDistance": 0.2},
        {"type": "UnitLimbs"},
        {"type": "TargetAttractor", "_animAtions": root, "_aim": root, "_motionSolver": root,
         "_attractionRadius": 1.6},
        {"type": "AnimationDamage", "_actionProcessor": root, "_unit": root, "_damageTrigger": f"{root}/DamageTrigger",
         "_onPunchStart": [feedback.play_whoosh(root)], "_onDamageApplied": [feedback.play_hit(root)]},
        # Heavies shrug off hits: no hurt reaction interrupts their swing.
        {"type": "DamageHandler", "_healthSystem": root, "_animator": root,
         "_playDamageAnimation": kind not in ("Brute", "Boss")},
        {"type": "RotateToDamageCauser", "_healthSystem": root, "_motionSolver": root},
        {"type": "UnitDeathHandler", "_unit": root, "_ragdoll": f"{root}/Ragdoll", "_destroyDelay": 4},
        *feedback.fighter_components(root, kind),
    ]


def keep_player_on_death(comps):
    """The player's body stays where it fell: the finish screens and revive need the fighter."""
    for comp in comps:
        if comp["type"] == "UnitDeathHandler":
            comp.update({"_destroySelf": False, "_moveToTrashBin": False})


def player_template():
    root = "Player"
    comps = common_components(root, "Player", "Fighter", 1.7)
    keep_player_on_death(comps)
    comps += [
        {"type": "PlayerUnit", "_animActions": root},
        {"type": "PlayerMovementBounds"},
        {"type": "PlayerInputHandler", "_aim": root, "_comboManager": root, "_dash": root},
        {"type": "DashToEnemy", "_animator": root, "_aim": root, "_motionSolver": root, "_dashSpeed": 16,
         "_dashMinDistance": 1.1, "_dashMaxDistance": 7},
        {"type": "ComboSequenceHandler", "_sequenceSize": 4, "_randomize": False, "_playerHandler": True},
        {"type": "ComboManager", "_animActions": root, "_comboSequenceHandler": root},
        {"type": "SlowMotionApplier", "_applySlowMotion": True},
        {"type": "BoundsCollisionEvent", "_motionSolver": root},
    ]
    comps += shop.player_components(root)
    return {"name": root, "tag": "Player", "layer": LAYERS["Player"], "components": comps,
            "children": [damage_trigger(root, "Player", "Enemy"), rig.rig("Player"), rig.ragdoll(root, "Player"),
                         *feedback.fighter_children(root, "Player")] + shop.player_children()}


def enemy_template(kind):
    root = kind
    comps = common_components(root, kind, "Enemy", ENEMIES[kind]["speed"])
    comps += [
        {"type": "ComboManager", "_animActions": root},
        {"type": "EnemyAI", "_unit": root, "_updatePlayerPositionDelay": 0.25},
        {"type": "MoneyDropper", "_unit": root, "_dropType": "Money"},
    ]
    # Rank-and-file enemies grow with the player's progress (the upgrade sets their damage
    # coefficient); heavies keep the fixed strength of their own config.
    if kind in ("Thug", "Runner"):
        comps.append({"type": "EnemyTakeUpgradeComponent", "_unit": root, "_takeUpgrade": True})
    return boss.decorate_template({
        "name": root, "tag": "Enemy", "layer": LAYERS["Enemy"], "components": comps,
        "children": [damage_trigger(root, "Enemy", "Player"), rig.rig(kind), rig.ragdoll(root, kind),
                     *feedback.fighter_children(root, kind)]})


# The money flight moves five coins per money object, so each object bursts exactly five.
COINS_PER_MONEY = 5


def money_template():
    """One dropped amount of money: five coins that burst out, settle on the floor and wait there
    until their stage is cleared and they fly to the money counter."""
    coins = {"name": "Coins", "components": [{
        "type": "ParticleSystem", "_duration": 1, "_looping": False, "_playOnAwake": True, "_startLifetime": 600,
        "_startSpeed": 3.5, "_startSize": 0.24, "_startColor": "#ffd54aff", "_gravityModifier": 1.2,
        "_maxParticles": COINS_PER_MONEY, "_rateOverTime": 0, "_bursts": [{"time": 0, "count": COINS_PER_MONEY}],
        "_shape": "Cone", "_shapeAngle": 35, "_shapeRadius": 0.1, "_material": "Coin",
        # The money object stands on the floor where the enemy fell: its own plane stops the coins.
        "_collisionEnabled": True, "_collisionPlanes": ["Money"], "_bounce": 0.3, "_lifetimeLoss": 0}],
        "rotation": [-90, 0, 0]}
    return {"name": "Money", "components": [{"type": "MoneyObject", "_particles": ["Money/Coins"]}],
            "children": [coins]}


def templates():
    out = {"Player": player_template(), "Money": money_template()}
    for kind in ENEMIES:
        out[kind] = enemy_template(kind)
    return out


def configs():
    out = {"PlayerConfig": player_config()}
    for kind in ENEMIES:
        out[config_name(kind)] = enemy_config(kind)
    return out
