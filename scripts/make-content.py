#!/usr/bin/env python3
"""Writes Brakka's designer data into content/: the fighter rigs, their clips and animator
controllers, the action and settings assets, the game scene and the level scenes.

The content is generated so that proportions, timings and level layouts stay consistent (one
place for the rig's bones, one for the combos); the JSON it writes is the content the game reads.

    python3 scripts/make-content.py            # writes content/
    python3 scripts/make-content.py --out DIR  # writes somewhere else (tests, experiments)
"""

import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from content import (  # noqa: E402
    boss, clips, combo_progress, editor_tutorials, feedback, feel, finish_screens, fighters, moves, music,
    preview_stage, rig, scenes, shop, slow_motion_cue, sparks, superpunch, tutorials)


def write(root, relative, data):
    path = os.path.join(root, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def write_bytes(root, relative, data):
    path = os.path.join(root, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def project():
    return {
        "scenes": ["Game"] + [f"Level{i}" for i in range(1, len(scenes.LEVELS) + 1)] + ["Bonus1"],
        "layers": ["Default", "TransparentFX", "IgnoreRaycast", "Fighters", "Triggers", "UI", "Ragdoll", "Walls",
                   "Enemies", "EnemyTriggers"],
        "tags": ["Player", "Enemy", "Wall", "TrashBin", "MainCamera"],
        "physics": {
            "gravity": [0, -9.81, 0],
            "queriesHitTriggers": True,
            # Fighters is the player's side, Enemies the other; Triggers holds the player's damage
            # reach and the stage zones, EnemyTriggers the enemies' damage reach.
            "ignoreCollisions": [["Ragdoll", "Fighters"], ["Ragdoll", "Triggers"], ["Triggers", "Triggers"],
                                 ["Fighters", "Fighters"], ["Ragdoll", "Enemies"], ["Ragdoll", "EnemyTriggers"],
                                 ["Enemies", "Enemies"], ["Enemies", "Fighters"], ["EnemyTriggers", "Enemies"],
                                 ["EnemyTriggers", "EnemyTriggers"], ["EnemyTriggers", "Triggers"]],
        },
    }


def settings_assets():
    return {
        "settings/RampRenderSettings": {"type": "RampRenderSettings", "settings": {
            "attenuationPower": 2, "lightMinimum": 0.35, "lightMaximum": 1, "shadowIntencity": 0.6,
            "shadowMapClip": 0.45, "realtimeShadowClip": 0, "selfShadowColor": "#3a3f6bff"}},
        "settings/GameSaverSettings": {"type": "GameSaverSettings"},
        "combos/ComboDataList": combo_progress.combo_data_list(),
        f"combos/{combo_progress.PREVIEW_TEXTURE}": {"type": "RenderTexture", "_width": 480, "_height": 340},
        "levels/Levels": {"type": "LevelContainer",
                          "levels": [{"m_SceneName": f"Level{i}"} for i in range(1, len(scenes.LEVELS) + 1)]},
        "levels/BonusLevels": {"type": "LevelContainer", "levels": [{"m_SceneName": "Bonus1"}]},
    }


def write_shop(out):
    """The upgrade assets, the money icon of the shop's prices and the fighter's flex clip."""
    for name, asset in shop.upgrade_assets().items():
        write(out, f"assets/{name}.json", asset)
    write_bytes(out, f"sprites/{shop.MONEY_ICON}.png", shop.money_icon_png())
    write(out, "animation/clips/Flex.json", shop.flex())
    write(out, f"assets/materials/{shop.PARTICLE_MATERIAL}.json", shop.particle_material())


def write_combo_sprites(out):
    for name, png in {**combo_progress.sprites(), **editor_tutorials.sprites()}.items():
        write_bytes(out, f"sprites/{name}.png", png)


def write_finish_screen_assets(out):
    for relative, data in finish_screens.assets().items():
        write(out, relative, data)
    write_bytes(out, "sprites/Coin.png", finish_screens.coin_png())


def write_feedback(out):
    """The fight's interface: the damage number, the arrows, their pictures and the sound bags."""
    write(out, "templates/ui/DamageText.json", feedback.damage_text_template())
    for side in ("Left", "Right"):
        write(out, f"templates/ui/EnemyArrow{side}.json", feedback.arrow_template(side))
    write(out, "animation/clips/DamagePop.json", feedback.damage_text_clip())
    write(out, "animation/controllers/DamageText.json", feedback.damage_text_controller())
    write(out, "assets/materials/Confetti.json", {"type": "Material", "_color": "#ffffffff", "_shader": "Particle",
                                                   "_blendMode": "Alpha"})
    for name, bag in feedback.sound_bags().items():
        write(out, f"assets/sounds/{name}.json", bag)
    for relative, data in feedback.pictures().items():
        write_bytes(out, relative, data)


def write_feel_pictures(out):
    """The sparks' pictures and materials and the slow-motion vignette."""
    pictures = {f"textures/{name}.png": data for name, data in sparks.textures().items()}
    pictures[f"sprites/{slow_motion_cue.VIGNETTE}.png"] = slow_motion_cue.vignette_png()
    for relative, data in pictures.items():
        write_bytes(out, relative, data)
    for name, material in sparks.materials().items():
        write(out, f"assets/materials/{name}.json", material)


def write_tutorials(out):
    """The tap mark's template and the lessons' pictures (the lessons themselves go into the scenes)."""
    write(out, f"templates/ui/{tutorials.TAP_MARK}.json", tutorials.tap_mark_template())
    for name, picture in tutorials.sprites().items():
        write_bytes(out, f"sprites/{name}.png", picture)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=os.path.join(here, "..", "content"))
    out = parser.parse_args().out

    write(out, "project.json", project())
    all_clips = clips.all_clips()
    hit_times = {}
    for name, (clip, hit) in all_clips.items():
        write(out, f"animation/clips/{name}.json", clip)
        if hit is not None:
            hit_times[name] = hit
    for name, clip in superpunch.clips(all_clips).items():
        write(out, f"animation/clips/{name}.json", clip)
    lengths = {name: c["length"] for name, (c, _) in all_clips.items()}
    write(out, "animation/controllers/Fighter.json",
          feedback.decorate_controller(superpunch.player_controller(moves.controller(lengths, "", slow_motion=True))))
    write(out, "animation/controllers/PropPop.json", superpunch.prop_controller())
    write(out, "animation/controllers/Enemy.json",
          feedback.decorate_controller(moves.controller(lengths, "E", slow_motion=False)))
    for prefix in ("", "E"):
        for name, action in moves.actions(hit_times, prefix).items():
            write(out, f"assets/actions/{name}.json", action)
    shared = moves.shared_actions(hit_times["SuperMove"])
    for name, action in {**shared, **superpunch.actions(shared), **superpunch.weapon_actions(hit_times),
                         **tutorials.actions(shared)}.items():
        write(out, f"assets/actions/{name}.json", action)
    for name, material in {**rig.materials(), **scenes.level_materials(), **superpunch.materials(), **boss.materials()}.items():
        write(out, f"assets/materials/{name}.json", material)
    write(out, "assets/materials/Coin.json", {"type": "Material", "_color": "#ffd54aff", "_shader": "Particle",
                                               "_blendMode": "Alpha"})
    write(out, "assets/materials/Spark.json", {"type": "Material", "_color": "#ffffffff", "_shader": "Particle",
                                                "_blendMode": "Additive"})
    for name, config in fighters.configs().items():
        write(out, f"assets/fighters/{name}.json", config)
    for name, template in fighters.templates().items():
        folder = "economy" if name == "Money" else "fighters"
        if name == "Player":
            template = superpunch.add_to_player(template)
        if folder == "fighters":
            feedback.add_fists_fire(template, name)
        write(out, f"templates/{folder}/{name}.json", template)
    for name, template in superpunch.weapon_templates().items():
        write(out, f"templates/weapons/{name}.json", template)
    spawn_assets, level_scenes = scenes.spawn_assets_and_levels()
    for name, asset in spawn_assets.items():
        if asset.get("_hasBoss"):
            asset["_bossIcon"] = "BossIcon"
        write(out, f"assets/spawns/{name}.json", asset)
    for name, asset in settings_assets().items():
        write(out, f"assets/{name}.json", asset)
    write_shop(out)
    write(out, "scenes/Game.json", editor_tutorials.add_to_game_scene(tutorials.add_to_game_scene(
          music.add_to_game_scene(slow_motion_cue.add_to_game_scene(boss.decorate_game_scene(
              feel.add_combo_readout(feel.decorate_game_scene(feedback.decorate_game_scene(
                  superpunch.add_button_to_hud(scenes.game_scene(), scenes.rect, scenes.text))),
                  scenes.rect, scenes.text, moves.COMBOS[:moves.PLAYABLE_COMBOS])))))))
    write(out, "templates/economy/MoneyIcon.json", scenes.money_icon_template())
    write(out, "templates/combos/RvComboIcon.json", combo_progress.rv_icon_template())
    write(out, "templates/combos/PreviewFighter.json", preview_stage.fighter_template())
    write(out, "templates/combos/PreviewEnemy.json", preview_stage.enemy_template())
    write(out, "assets/combos/PreviewEnemyConfig.json", preview_stage.enemy_config())
    write_finish_screen_assets(out)
    write_combo_sprites(out)
    for name, scene in level_scenes.items():
        if name == f"Level{superpunch.WEAPON_LEVEL}":
            scene = superpunch.arm_level_player(scene)
        if name == "Level1":
            scene = tutorials.add_basic_tutorial(scene)
        write(out, f"scenes/{name}.json", music.decorate_level_scene(name, feedback.decorate_level_scene(scene)))
    write_feedback(out)
    write_feel_pictures(out)
    write_tutorials(out)


if __name__ == "__main__":
    main()
