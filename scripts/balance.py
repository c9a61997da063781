#!/usr/bin/env python3
"""The difficulty curve of the campaign, measured by the built-in bot.

Plays every level of the campaign and the bonus level once per seed and bot skill, each play in
a fresh data directory (so every play starts from a new save at that level, past the lessons, as a
player who has got that far would be), in parallel processes, and writes into the output folder:

  report.md    a table per level: plays, win rate with its 95 % interval, median play time,
               median damage taken, median money earned, and the designer's targets checked
  levels.csv   one row per level and skill
  curve.png    win rate per level, one line per skill (needs python3-matplotlib)

Usage: python3 scripts/balance.py [--seeds 40] [--out balance] [--jobs N] [--skills novice,average,expert]
"""

import argparse
import csv
import json
import math
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ProcessPoolExecutor, as_completed

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SKILLS = ["novice", "average", "expert"]
BONUS = "bonus"
# Ten minutes of game time: a play that takes longer is stuck, and is reported instead of counted.
MOST_FRAMES = 60 * 600
# A player who has reached a level has had the lessons: a pending lesson would keep the super punch
# locked on every level but its own.
LESSONS_DONE = {"Tutorials": {"BaseTutorialCompleted": True, "UpgradeTutorialComplete": True,
                              "SuperPunchTutorialComplete": True, "CurrentInventoryTutorial": 4,
                              "InventoryTutorialsCompletion": [True, True, True]}}


def campaign_levels(content):
    with open(os.path.join(content, "assets", "levels", "Levels.json")) as f:
        count = len(json.load(f)["levels"])
    return [str(n) for n in range(1, count + 1)] + [BONUS]


def play(brakka, content, level, skill, seed):
    """One play of the bot; its JSON line, or an 'error' entry saying what went wrong."""
    data = tempfile.mkdtemp(prefix="brakka-balance-")
    try:
        plays = os.path.join(data, "plays.jsonl")
        os.makedirs(os.path.join(data, "save", "Prog"))
        with open(os.path.join(data, "save", "Prog", "SData.json"), "w") as f:
            json.dump(LESSONS_DONE, f)
        command = [brakka, "--headless", "--content", content, "--data-dir", os.path.join(data, "save"),
                   "--seed", str(seed), "--level", level, "--bot-skill", skill, "--autoplay", "1",
                   "--autoplay-json", plays, "--frames", str(MOST_FRAMES)]
        try:
            run = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, timeout=600)
        except (OSError, subprocess.TimeoutExpired) as e:
            return {"error": str(e), "level": level, "skill": skill, "seed": seed}
        if run.returncode != 0:
            return {"error": f"exit {run.returncode}: {run.stderr.strip()[-300:]}", "level": level, "skill": skill,
                    "seed": seed}
        with open(plays) as f:
            lines = [json.loads(line) for line in f if line.strip()]
        result = next((line for line in lines if "summary" not in line), None)
        if result is None:
            return {"error": f"no play finished in {MOST_FRAMES} frames", "level": level, "skill": skill,
                    "seed": seed}
        result.update(level=level, skill=skill, seed=seed)
        return result
    finally:
        shutil.rmtree(data, ignore_errors=True)


def wilson(wins, plays, z=1.96):
    """The 95 % interval of a win rate (Wilson's score interval: sound near 0 and 1)."""
    if plays == 0:
        return 0.0, 0.0
    p = wins / plays
    centre = (p + z * z / (2 * plays)) / (1 + z * z / plays)
    half = z * math.sqrt(p * (1 - p) / plays + z * z / (4 * plays * plays)) / (1 + z * z / plays)
    return max(0.0, centre - half), min(1.0, centre + half)


def summarise(results, levels, skills):
    rows = []
    for level in levels:
        for skill in skills:
            mine = [r for r in results if r["level"] == level and r["skill"] == skill and "error" not in r]
            wins = sum(1 for r in mine if r["won"])
            low, high = wilson(wins, len(mine))

            def median(field):
                return statistics.median(r[field] for r in mine) if mine else 0

            rows.append({"level": level, "skill": skill, "plays": len(mine),
                         "win_rate": round(wins / len(mine), 4) if mine else 0.0,
                         "win_rate_low": round(low, 4), "win_rate_high": round(high, 4),
                         "median_seconds": round(median("seconds"), 2),
                         "median_damage_taken": round(median("damage_taken"), 1),
                         "median_money_earned": median("money_earned"),
                         "median_enemies_beaten": median("enemies_beaten"),
                         "median_combos_landed": median("combos_landed")})
    return rows


def rate(rows, level, skill):
    return next(r["win_rate"] for r in rows if r["level"] == level and r["skill"] == skill)


def targets(rows, levels, skills):
    """The curve a designer wants, each as (what, met)."""
    campaign = [level for level in levels if level != BONUS]
    checks = []
    first = "1" in campaign
    if "average" in skills:
        if first:
            checks.append(("average wins level 1 in at least 95 % of seeds", rate(rows, "1", "average") >= 0.95))
        if "6" in campaign:
            checks.append(("average wins level 6 in 40 % to 70 % of seeds", 0.40 <= rate(rows, "6", "average") <= 0.70))
        steps = zip(campaign, campaign[1:])
        checks.append(("each level is at least as hard as the one before for average",
                       all(rate(rows, b, "average") <= rate(rows, a, "average") for a, b in steps)))
    if "novice" in skills and first:
        checks.append(("novice wins level 1 in at least 80 % of seeds", rate(rows, "1", "novice") >= 0.80))
    if "expert" in skills and campaign:
        late = campaign[len(campaign) // 2:]
        checks.append(("expert loses some of the late levels", any(rate(rows, level, "expert") < 1.0 for level in late)))
    return checks


def level_title(level):
    return "Bonus level" if level == BONUS else f"Level {level}"


def write_report(path, rows, levels, skills, seeds, errors, seconds):
    out = ["# Balance report", "",
           f"{seeds} seeds per level and skill, one play each from a fresh save at that level, past the lessons "
           f"({len(rows) and sum(r['plays'] for r in rows)} plays, {seconds:.0f} s of wall time). "
           "Written by `scripts/balance.py`.", "", "## Targets", ""]
    for what, met in targets(rows, levels, skills):
        out.append(f"- [{'x' if met else ' '}] {what}")
    out.append("")
    if errors:
        out += [f"{len(errors)} plays failed to run; the first: `{errors[0]['error']}`", ""]
    for level in levels:
        out += [f"## {level_title(level)}", "",
                "| skill | plays | win rate | 95 % interval | median time (s) | median damage taken | "
                "median money | median enemies beaten | median combos landed |",
                "|---|---:|---:|---:|---:|---:|---:|---:|---:|"]
        for r in (r for r in rows if r["level"] == level):
            out.append(f"| {r['skill']} | {r['plays']} | {r['win_rate']:.0%} | "
                       f"{r['win_rate_low']:.0%} to {r['win_rate_high']:.0%} | {r['median_seconds']:.1f} | "
                       f"{r['median_damage_taken']:.0f} | {r['median_money_earned']:g} | "
                       f"{r['median_enemies_beaten']:g} | {r['median_combos_landed']:g} |")
        out.append("")
    with open(path, "w") as f:
        f.write("\n".join(out))


def write_csv(path, rows):
    with open(path, "w", newline="") as f:
        writer = csv.DictWriter(f, fieldnames=list(rows[0].keys()))
        writer.writeheader()
        writer.writerows(rows)


def write_chart(path, rows, levels, skills):
    try:
        import matplotlib
        matplotlib.use("Agg")
        import matplotlib.pyplot as plt
    except ImportError:
        print("balance: matplotlib is missing (apt-get install python3-matplotlib); no chart written",
              file=sys.stderr)
        return False
    figure, axes = plt.subplots(figsize=(7, 4), dpi=100)
    names = [level_title(level).replace("Level ", "") for level in levels]
    for skill in skills:
        mine = [next(r for r in rows if r["level"] == level and r["skill"] == skill) for level in levels]
        rates = [r["win_rate"] for r in mine]
        below = [r["win_rate"] - r["win_rate_low"] for r in mine]
        above = [r["win_rate_high"] - r["win_rate"] for r in mine]
        axes.errorbar(names, rates, yerr=[below, above], marker="o", capsize=3, label=skill)
    axes.set_ylim(-0.02, 1.02)
    axes.set_xlabel("level")
    axes.set_ylabel("win rate (95 % interval)")
    axes.set_title("Brakka difficulty curve")
    axes.grid(alpha=0.3)
    axes.legend()
    figure.tight_layout()
    figure.savefig(path)
    return True


def progress(done, total, started):
    width = 30
    filled = width * done // total
    elapsed = time.monotonic() - started
    left = elapsed / done * (total - done) if done else 0
    sys.stderr.write(f"\r[{'#' * filled}{'.' * (width - filled)}] {done}/{total} plays, "
                     f"{elapsed:.0f} s, about {left:.0f} s left ")
    sys.stderr.flush()


def main():
    parser = argparse.ArgumentParser(description="Measure the difficulty curve of the campaign with the bot.")
    parser.add_argument("--seeds", type=int, default=40, help="plays per level and skill (default 40)")
    parser.add_argument("--out", default=os.path.join(ROOT, "balance"), help="output folder (default balance/)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1, help="parallel plays (default: one per core)")
    parser.add_argument("--skills", default=",".join(SKILLS), help="comma-separated bot skills")
    parser.add_argument("--levels", default="", help="comma-separated levels to play (default: all and bonus)")
    parser.add_argument("--brakka", default=os.path.join(ROOT, "build", "dev", "app", "brakka"), help="the program")
    parser.add_argument("--content", default=os.path.join(ROOT, "content"), help="the content folder")
    args = parser.parse_args()
    skills = [s for s in args.skills.split(",") if s]
    if args.seeds < 1 or args.jobs < 1 or any(s not in SKILLS for s in skills) or not skills:
        parser.error("--seeds and --jobs need at least 1, --skills a list of " + ", ".join(SKILLS))
    if not os.access(args.brakka, os.X_OK):
        parser.error(f"no program at {args.brakka} (build it first: cmake --build --preset dev)")
    levels = campaign_levels(args.content)
    if args.levels:
        wanted = args.levels.split(",")
        if any(level not in levels for level in wanted):
            parser.error("--levels takes levels from " + ", ".join(levels))
        levels = [level for level in levels if level in wanted]
    work = [(level, skill, seed) for skill in skills for level in levels for seed in range(1, args.seeds + 1)]
    started = time.monotonic()
    results = []
    with ProcessPoolExecutor(max_workers=args.jobs) as pool:
        futures = [pool.submit(play, args.brakka, args.content, *job) for job in work]
        for future in as_completed(futures):
            results.append(future.result())
            progress(len(results), len(work), started)
    sys.stderr.write("\n")
    seconds = time.monotonic() - started
    errors = [r for r in results if "error" in r]
    for error in errors[:5]:
        print(f"balance: level {error['level']} {error['skill']} seed {error['seed']}: {error['error']}",
              file=sys.stderr)
    rows = summarise(results, levels, skills)
    os.makedirs(args.out, exist_ok=True)
    write_report(os.path.join(args.out, "report.md"), rows, levels, skills, args.seeds, errors, seconds)
    write_csv(os.path.join(args.out, "levels.csv"), rows)
    charted = write_chart(os.path.join(args.out, "curve.png"), rows, levels, skills)
    print(f"balance: {len(results) - len(errors)} plays in {seconds:.0f} s; wrote report.md, levels.csv"
          + (", curve.png" if charted else "") + f" into {args.out}")
    for what, met in targets(rows, levels, skills):
        print(f"  {'met' if met else 'NOT met'}: {what}")
    return 1 if errors or not charted else 0


if __name__ == "__main__":
    sys.exit(main())
