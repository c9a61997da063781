"""Difficulty tuning of the campaign, set from the balance report (scripts/balance.py).

The levels' enemy lists stay as the level designer wrote them; only the pace at which a stage
lets enemies in is tuned here: how many may fight at once and how long the spawner waits between
two of them. Keep changes modest and rerun the report after each one.
"""


def stage_pacing(level):
    """(most enemies at once, seconds between spawns) for the stages of level number `level`.

    Measured with the average bot: with four enemies at once from level 4 on and spawns every
    half second by level 6, level 5 was won in a quarter of the seeds and level 6 almost never, a
    wall rather than a curve; and level 2 (three at once, all with runners) was lost more often
    than level 3. Now two enemies at once in levels 1 and 2, three from level 3 on, and a spawn
    delay that shortens by 0.1 s a level down to 0.8 s: each level is a step harder than the one
    before and the last is won about half the time.
    """
    most_at_once = min(2 + (level - 1) // 2, 3)
    delay = max(1.4 - 0.1 * level, 0.8)
    # Level 5 has two stages with two brutes each: once enemies queued instead of stacking it was
    # won less often than level 6 (55 % against 62 %), even at a slower pace; it lets in two at once.
    # Level 6 then came out at 72 %, a little easy for the last level (and 85 % at 0.7 s: quicker
    # spawns only queued up behind the front enemy); four at once, 0.9 s apart, brings it to 50 %.
    # Level 2, where the runners first come, was later lost more often than levels 3 and 4 (90 %,
    # two at once; slower spawns did not help, 90 % to 97 % at 1.6 to 2 s): it now brings its
    # enemies one at a time (100 %). Level 6 ends with the boss alone (boss.py); the boss's
    # strength in fighters.py was set so that it beats the average bot in about a third of the
    # plays that reach it (level 6 at 62 %).
    return LEVEL_OVERRIDES.get(level, (most_at_once, delay))


LEVEL_OVERRIDES = {2: (1, 0.8), 5: (2, 1.0), 6: (4, 0.9)}


def bonus_pacing():
    """(most enemies at once, seconds between spawns) for the bonus level's stages.

    The bonus level is a reward, full of weak enemies: with four at once every 0.4 s the average
    bot won it in 65 % of the seeds, less than level 4. Two at once, a second apart, makes it the
    easy break its name promises.
    """
    return 2, 1.0
