"""The combo preview stage: a small scene far below the arena with a preview fighter, a preview
enemy that walks back to its spot after every blow, and a camera that draws into the texture the
preview pictures show. It sleeps (inactive, camera off) until a preview plays."""

from content import feedback, fighters, rig

ROOT = "Preview"
STAGE = f"{ROOT}/Stage"
# Far below the arena: outside every level's view and far clip, and out of the fighters' rays.
POSITION = [0, -500, 0]
ENEMY_SPOT_Z = 0.35
BONUS_PREVIEW_COMBO = 7  # the bonus screen's combo: the catalogue has no combo 102


def enemy_config():
    config = fighters.enemy_config("Thug")
    # The dummy takes every combo without falling.
    config["_healthConfig"].update({"MaxHealth": 100000, "Regenerating": True, "RegenerationDelay": 0.5,
                                    "RegenerationTime": 0.5})
    return config


def _unit_config(comps, name):
    for comp in comps:
        if comp["type"] == "Unit":
            comp["_unitConfig"] = name
    return comps


def fighter_template():
    root = "PreviewFighter"
    comps = fighters.common_components(root, "Player", "Fighter", 1.7)
    fighters.keep_player_on_death(comps)
    comps += [
        {"type": "ComboManager", "_animActions": root},
        {"type": "ComboSequencePlayer", "_delay": 0.2, "_comboManager": root, "_animationDamage": root, "_aim": root,
         "_animator": root, "_punchDistance": 1.3},
    ]
    template = {"name": root, "layer": fighters.LAYERS["Player"], "components": comps,
                "children": [fighters.damage_trigger(root, "Player", "Enemy"), rig.rig("Player"),
                             rig.ragdoll(root, "Player"), *feedback.fighter_children(root, "Player")]}
    feedback.add_fists_fire(template, root)
    return template


def enemy_template():
    root = "PreviewEnemy"
    comps = _unit_config(fighters.common_components(root, "Thug", "Enemy", 1.0), "PreviewEnemyConfig")
    fighters.keep_player_on_death(comps)
    comps += [{"type": "ComboManager", "_animActions": root},
              {"type": "PreviewEnemyAI", "_unit": root, "_moveDelay": 0.25}]
    template = {"name": root, "tag": "Enemy", "layer": fighters.LAYERS["Enemy"], "components": comps,
                "children": [fighters.damage_trigger(root, "Enemy", "Player"), rig.rig("Thug"),
                             rig.ragdoll(root, "Thug"), *feedback.fighter_children(root, "Thug")]}
    feedback.add_fists_fire(template, root)
    return template


def stage(texture):
    fighter = f"{STAGE}/Fighter"
    enemy = f"{STAGE}/Enemy"
    return {"name": ROOT, "position": POSITION, "children": [{"name": "Stage", "active": False, "components": [
        {"type": "PreviewSceneReseter", "_playerMovement": fighter, "_enemyMovement": enemy,
         "_playerPosition": f"{STAGE}/FighterMark", "_enemyPosition": f"{STAGE}/EnemyMark"}], "children": [
        {"name": "FighterMark", "position": [0, 0, -0.55]},
        {"name": "EnemyMark", "position": [0, 0, 2.2], "rotation": [0, 180, 0]},
        {"name": "EnemySpot", "position": [0, 0, ENEMY_SPOT_Z]},
        {"template": "PreviewFighter", "name": "Fighter", "position": [0, 0, -0.55],
         "components": [{"type": "ComboSequencePlayer", "_targetEnemy": enemy}]},
        {"template": "PreviewEnemy", "name": "Enemy", "position": [0, 0, 2.2], "rotation": [0, 180, 0],
         "components": [{"type": "PreviewEnemyAI", "_targetUnit": fighter, "_targetPosition": f"{STAGE}/EnemySpot"}]},
        {"name": "Floor", "position": [0, -0.05, 0.6], "scale": [4, 0.1, 7],
         "components": [{"type": "MeshRenderer", "_mesh": "Box", "_material": "FloorConcrete"}]},
        {"name": "Camera", "position": [5.2, 1.4, 0.75], "rotation": [6, 270, 0], "components": [
            {"type": "Camera", "enabled": False, "_fieldOfView": 42, "_backgroundColor": "#2a3350ff",
             "_farClipPlane": 20, "_targetTexture": texture}]},
    ]}]}


def controller(image):
    """A screen's preview controller: the shared stage, its own picture."""
    return {"type": "PreviewController", "_comboSequencePlayer": f"{STAGE}/Fighter", "_previewImage": image,
            "_previewCamera": f"{STAGE}/Camera", "_previewReseter": STAGE}


def stop(path):
    return {"target": path, "component": "PreviewController", "method": "StopPreview"}
