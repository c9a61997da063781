"""Combos, their punch actions, hurt reactions and the fighters' animator controller."""

from . import shop

# Hurt reactions, picked by the animator's "DamageIndex".
HURT_LIGHT, HURT_HEAVY, HURT_STAGGER, FLY_TO_WALL, WALL_IMPACT = 0, 1, 2, 3, 4

HURTS = {
    "HurtLight": {"type": "TakeDamageAction", "_blendTreeIndex": HURT_LIGHT},
    "HurtHeavy": {"type": "TakeDamageAction", "_blendTreeIndex": HURT_HEAVY},
    "HurtStagger": {"type": "TakeDamageAction", "_blendTreeIndex": HURT_STAGGER},
    "FlyToWall": {"type": "FlyToWallDamageAction", "_blendTreeIndex": FLY_TO_WALL, "_wallHitAnimIndex": WALL_IMPACT,
                  "_flySpeed": 9},
}

# Per move kind: damage, hurt reaction, knock-back force and direction, attraction.
MOVES = {
    "Jab": (7, "HurtLight", 6, [0, 0.2, 1]),
    "Cross": (9, "HurtLight", 8, [0, 0.3, 1]),
    "Hook": (11, "HurtHeavy", 10, [0.3, 0.3, 1]),
    "Elbow": (11, "HurtHeavy", 9, [0, 0.2, 1]),
    "Knee": (12, "HurtHeavy", 10, [0, 0.6, 1]),
    "Uppercut": (14, "HurtStagger", 14, [0, 1.2, 0.6]),
    "Kick": (15, "FlyToWall", 16, [0, 0.4, 1]),
    "Haymaker": (20, "FlyToWall", 22, [0, 0.5, 1]),
}

# Each combo is a row of moves; the last one finishes it.
COMBOS = [
    ("One-Two", ["Jab", "Cross", "Hook"]),
    ("Brawler", ["Jab", "Jab", "Uppercut", "Haymaker"]),
    ("Thai", ["Cross", "Knee", "Kick"]),
    ("Street", ["Hook", "Elbow", "Uppercut", "Kick"]),
    ("Crusher", ["Jab", "Cross", "Elbow", "Haymaker"]),
    ("Whirlwind", ["Hook", "Hook", "Kick"]),
    ("Boxer", ["Jab", "Cross", "Jab", "Uppercut"]),
    ("Knockout", ["Elbow", "Knee", "Uppercut", "Haymaker"]),
    # Only forced (the scripted opening's boss): one blow that sends the victim into the wall.
    ("Opening", ["Haymaker"]),
]
PLAYABLE_COMBOS = 8
OPENING_COMBO = PLAYABLE_COMBOS

ATTRACTIONS = {
    "GlideToTarget": {"type": "AttractionConfig", "_type": "AttractSelf", "_force": 10},
    "PullTarget": {"type": "AttractionConfig", "_type": "AttractTarget", "_force": 8},
}


def action_name(prefix, combo, step, move):
    return f"{prefix}C{combo}_{step + 1}{move}"


def punch_action(move, hit_time, last, prefix):
    damage, hurt, force, direction = MOVES[move]
    return {
        "type": "PunchAction",
        # The next move may cut in once the hit has landed; taps count until late in the recovery.
        "_transitionStart": round(hit_time + 0.08, 3),
        "_transitionEnd": 0.92 if not last else 0.6,
        "_isLastInCombo": last,
        "_hitTimes": [{"_hitTime": round(hit_time, 3), "_damage": damage, "_aoePunch": False,
                       "_takeDamageAction": hurt if not last or hurt == "FlyToWall" else "HurtStagger"}],
        "_attractionConfig": "GlideToTarget",
        "_desiredDistance": 0.85,
        "_punchDirection": direction,
        "_punchForce": force * (1.6 if last else 1.0),
        "_punchHeight": 1.1,
    }


def actions(hit_times, prefix):
    """Every action asset one controller names: prefix "" for the player's, "E" for enemies'."""
    out = {}
    for c, (_, moves) in enumerate(COMBOS):
        for i, move in enumerate(moves):
            out[action_name(prefix, c, i, move)] = punch_action(move, hit_times[move], i == len(moves) - 1, prefix)
    return out


def shared_actions(super_hit):
    out = dict(HURTS)
    out["Idle"] = {"type": "IdleAction"}
    out["SuperPunch"] = {
        "type": "SuperPunchAction", "_transitionStart": 0.85, "_transitionEnd": 0.95, "_isLastInCombo": True,
        "_hitTimes": [{"_hitTime": round(super_hit, 3), "_damage": 60, "_aoePunch": True,
                       "_takeDamageAction": "FlyToWall"}],
        "_attractionConfig": "GlideToTarget", "_desiredDistance": 0.9, "_punchDirection": [0, 0.6, 1],
        "_punchForce": 40, "_punchHeight": 1.0, "_punchesCountToFill": 12,
    }
    out.update(ATTRACTIONS)
    return out


def fixed(to, duration, conditions=None, **extra):
    t = {"to": to, "duration": duration, "fixedDuration": True}
    if conditions:
        t["conditions"] = conditions
    t.update(extra)
    return t


def combo_machine(c, moves, clip_lengths, prefix, slow_motion):
    states = []
    for i, move in enumerate(moves):
        behaviours = [{"type": "AnimatorState", "_action": action_name(prefix, c, i, move)}]
        if slow_motion and move == "Haymaker":
            behaviours.append({"type": "ApplySlowMotion", "_slowMotionStart": 0.3, "_slowMotionEnd": 0.62})
        transitions = []
        if i + 1 < len(moves):
            transitions.append(fixed(f"M{i + 1}{moves[i + 1]}", 0.06, [{"if": "Punch"}]))
        transitions.append({"exit": True, "exitTime": 1, "duration": 0.15, "fixedDuration": True})
        states.append({"name": f"M{i}{move}", "clip": move, "speedParameter": "PunchSpeedMultiplier",
                       "behaviours": behaviours, "transitions": transitions})
    return {"name": f"Combo{c}", "defaultState": states[0]["name"], "behaviours": [{"type": "AnimatorCombo"}],
            "states": states}


def hurt_state(name, clip, action):
    return {"name": name, "clip": clip, "behaviours": [{"type": "AnimatorState", "_action": action}],
            "transitions": [{"to": "IDLE", "exitTime": 1, "duration": 0.12, "fixedDuration": True}]}


def controller(clip_lengths, prefix, slow_motion):
    punch_from = [fixed(f"Combo{c}", 0.05, [{"if": "Punch"}, {"parameter": "ComboIndex", "equals": c}])
                  for c in range(len(COMBOS))]
    hurt = lambda idx: [{"if": "Damage"}, {"parameter": "DamageIndex", "equals": idx}]
    any_state = [
        fixed("HurtLight", 0.04, hurt(HURT_LIGHT), name="ToHurtLight", canTransitionToSelf=True),
        fixed("HurtHeavy", 0.04, hurt(HURT_HEAVY), name="ToHurtHeavy", canTransitionToSelf=True),
        fixed("HurtStagger", 0.04, hurt(HURT_STAGGER), name="ToHurtStagger", canTransitionToSelf=True),
        fixed("FlyToWall", 0.04, hurt(FLY_TO_WALL), name="ToFlyToWall"),
        fixed("Revive", 0.1, [{"if": "ReviveTriggered"}], name="ToRevive"),
    ]
    fly_behaviours = [{"type": "FlyToWallLoop", "_action": "FlyToWall"}]
    base_states = [
        {"name": "IDLE", "clip": "Idle", "behaviours": [{"type": "AnimatorState", "_action": "Idle"}],
         "transitions": punch_from + [
             fixed("SuperMove", 0.05, [{"if": "SuperMoveTriggered"}]),
             fixed("Run", 0.12, [{"if": "IsRunning"}])]},
        {"name": "Run", "clip": "Run", "speedParameter": "Speed",
         "behaviours": [{"type": "AnimatorState", "_action": "Idle"}],
         "transitions": punch_from + [fixed("IDLE", 0.12, [{"ifNot": "IsRunning"}])]},
        hurt_state("HurtLight", "HurtLight", "HurtLight"),
        hurt_state("HurtHeavy", "HurtHeavy", "HurtHeavy"),
        hurt_state("HurtStagger", "HurtStagger", "HurtStagger"),
        {"name": "FlyToWall", "clip": "FlyLoop", "behaviours": fly_behaviours,
         "transitions": [fixed("WallImpact", 0.05, [{"parameter": "DamageIndex", "equals": WALL_IMPACT}])]},
        hurt_state("WallImpact", "WallImpact", "HurtHeavy"),
        {"name": "SuperMove", "clip": "SuperMove",
         "behaviours": [{"type": "AnimatorState", "_action": "SuperPunch"}, {"type": "SuperMoveState"},
                        {"type": "ApplySlowMotion", "_slowMotionStart": 0.35, "_slowMotionEnd": 0.62}],
         "transitions": [{"to": "IDLE", "exitTime": 1, "duration": 0.15, "fixedDuration": True}]},
        {"name": "Revive", "clip": "GetUp", "behaviours": [{"type": "AnimatorState", "_action": "Idle"}],
         "transitions": [{"to": "IDLE", "exitTime": 1, "duration": 0.2, "fixedDuration": True}]},
    ]
    if not slow_motion:
        base_states[7]["behaviours"] = base_states[7]["behaviours"][:2]
    if prefix == "":
        # Only the player buys upgrades.
        any_state += shop.upgrade_any_state()
        base_states += shop.upgrade_states()
    machines = [combo_machine(c, moves, clip_lengths, prefix, slow_motion) for c, (_, moves) in enumerate(COMBOS)]
    return {
        "parameters": [
            {"name": "Punch", "type": "trigger"},
            {"name": "ComboIndex", "type": "int", "default": 0},
            {"name": "HasTargetEnemy", "type": "bool"},
            {"name": "IsDashing", "type": "bool"},
            {"name": "PunchSpeedMultiplier", "type": "float", "default": 1},
            {"name": "Speed", "type": "float", "default": 1},
            {"name": "IsRunning", "type": "bool"},
            {"name": "Damage", "type": "trigger"},
            {"name": "DamageIndex", "type": "int", "default": 0},
            {"name": "SuperMoveTriggered", "type": "trigger"},
            {"name": "MirroredSuperMove", "type": "bool"},
            {"name": "ReviveTriggered", "type": "trigger"},
            {"name": "UpgradeIndex", "type": "int", "default": 0},
            {"name": "Upgraded", "type": "trigger"},
            {"name": "AnimationSpeed", "type": "float", "default": 1},
        ],
        "layers": [
            {"name": "Base", "defaultState": "IDLE", "anyState": any_state, "states": base_states,
             "machines": machines},
            {"name": "Dash", "weight": 0, "defaultState": "NoDash", "states": [
                {"name": "NoDash", "transitions": [fixed("Dashing", 0.06, [{"if": "IsDashing"}], name="ToDash")]},
                {"name": "Dashing", "clip": "Dash", "behaviours": [{"type": "DashAction"}],
                 "transitions": [fixed("NoDash", 0.1, [{"ifNot": "IsDashing"}], name="FromDash")]},
            ]},
        ],
    }
