#!/usr/bin/env python3
"""Writes the level files of stages 2 to 16 (content/xml/copy/copy1.xml to
copy15.xml) and the boss level (copy999.xml).

Every stage is built from one plan and its number: a theme (scenery kind,
enemies, hazards), waves that grow in number and size, enemies that fire more
from stage to stage, a hit-point factor that rises, a rush of speed before the
boss and the theme's boss behind the last "setEnd". Waves that a "setEnd"
waits on fly plans that leave the field after their legs, so that a level
never waits on an enemy nobody can reach; holding waves (plain "set") stay
until shot down. Scenery pictures are placed from their bottom-left corner.
Run from the repository root: scripts/make-stages.py
"""

import os

OUT = "content/xml/copy"

# Scenery kind of each stage (1 day, 2 sunset, 3 night sea, 4 haunted dusk, 5 desert,
# 6 fire, 7 cave, 8 storm), by copy number.
THEME = [1, 7, 3, 3, 1, 2, 6, 2, 5, 5, 4, 3, 6, 7, 8, 8]
NAMES = ["Flower Fruit Mountain", "Water Curtain Cave", "Eastern Sea", "Dragon Palace",
         "Heavenly Stables", "Peach Garden", "Furnace of Eight Trigrams", "Five Finger Mountain",
         "Yellow Wind Ridge", "Flowing Sand River", "White Bone Ridge", "Black River",
         "Flaming Mountain", "Spider Cave", "Lion Camel Ridge", "Thunder Monastery"]
# The boss of each stage, its own figure (enemy.xml 11-27; the map names the same).
BOSS = [17, 11, 18, 19, 20, 21, 16, 22, 23, 24, 13, 25, 15, 12, 26, 27]

# Enemies of each band of stages, weakest first.
POOLS = [[1, 2], [1, 2, 3], [2, 3, 4], [3, 4, 5], [4, 5, 6], [5, 6, 7],
         [6, 7, 8], [7, 8, 9], [8, 9, 10], [9, 10, 7]]

# Each stage's own look for enemies of its band: enemy id -> the stand-in of
# that stage's theme with the same hit points, fire and score (enemy.xml 28-35).
LOOKS = [{}, {}, {2: 28}, {2: 28}, {3: 29}, {3: 29}, {}, {4: 30}, {7: 31}, {7: 31},
         {7: 32}, {6: 33}, {}, {7: 34}, {8: 35}, {8: 35}]


def pool_of(n, band):
    """The enemies of a band of stages, as stage n shows them."""
    return [LOOKS[n].get(eid, eid) for eid in POOLS[min(len(POOLS) - 1, band)]]


# Plans of holding waves (fly for ever until shot) and of passing waves
# (leave after their legs), gentlest fire first.
HOLD_AI = [1, 2, 3, 4]
PASS_AI = [20, 21, 22, 23, 24, 25]

# Boss plans and HP plots, one per stage, so that every plot kind is met. Bosses
# never fly the seeker plan (8): a seeker ends itself on the dragon, unshot.
BOSS_PLANS = [
    None,
    ("ai(5)hp_ai(0,0.5,9)", "plot_hp(3,0.99)plot_hp(5,0)"),
    ("ai(9)hp_ai(0,0.4,6)", "plot_hp(3,0.99)plot_hp_ai(4,0.5,6)plot_hp(5,0)"),
    ("ai(5)hp_ai(0,0.5,6)", "plot_hp(3,0.99)plot_hp_max(4,0.2)"),
    ("ai(9)hp_ai(0,0.5,6)", "plot_hp(3,0.99)plot_hp_transform(4,0.3)plot_hp(5,0)"),
    ("ai(5)hp_ai(0,0.3,6)", "plot_hp(3,0.99)plot_hp_max_ai(4,0.3,9)"),
    ("ai(6)hp_ai(0,0.5,5)", "plot_hp(3,0.99)plot_hp_transform_ai(4,0.4,9)plot_hp(5,0)"),
    ("ai(9)hp_ai(0,0.5,6)", "plot_hp(3,0.99)plot_hp_ai(4,0.6,5)plot_hp(5,0)"),
    ("ai(5)hp_ai(0,0.5,6)", "plot_hp(3,0.99)plot_hp_transform(4,0.4)plot_hp(5,0)"),
    ("ai(6)hp_ai(0,0.5,9)", "plot_hp(3,0.99)plot_hp_max(4,0.2)plot_hp(5,0)"),
    ("ai(9)hp_ai(0,0.5,6)", "plot_hp(3,0.99)plot_hp_transform_ai(4,0.5,5)plot_hp(5,0)"),
    ("ai(5)hp_ai(0,0.4,6)", "plot_hp(3,0.99)plot_hp_max_ai(4,0.3,9)plot_hp(5,0)"),
    ("ai(6)hp_ai(0,0.5,9)", "plot_hp(3,0.99)plot_hp_ai(4,0.5,5)plot_hp(5,0)"),
    ("ai(9)hp_ai(0,0.5,6)", "plot_hp(3,0.99)plot_hp_transform(4,0.4)plot_hp(5,0)"),
    ("ai(6)hp_ai(0,0.5,5)", "plot_hp(3,0.99)plot_hp_max_ai(4,0.3,9)plot_hp(5,0)"),
    ("ai(9)hp_ai(0,0.5,6)", "plot_hp(3,0.99)plot_hp_transform_ai(4,0.5,6)plot_hp_max(5,0.1)"),
]

WAVE_DROPS = 'drop(0.3,1,"drop(1)")drop(0.3,1,"drop(2)")drop(0.15,1,"drop(3)")drop(0.4,2,"drop(4)")'
RARE_DROPS = 'drop(0.1,1,"drop(5)")drop(0.08,1,"drop(6)")drop(0.08,1,"drop(7)")'
BOSS_DROPS = 'drop(1.0,2,"drop(1)")drop(1.0,1,"drop(5)")drop(0.5,1,"drop(6)")drop(0.5,1,"drop(7)")'

LANES = [380, 300, 220, 140, 80]


def background(theme):
    rows = []
    for tid, (layer, speed) in enumerate([("far", 20), ("mid", 60), ("near", 120)], start=1):
        rows.append(("Background", [("TID", tid), ("filePath", "bg/stage%d_%s.png" % (theme, layer)),
                                    ("position", "0,0"), ("child", tid - 1), ("speed", speed)]))
    return rows


def element(name, fields):
    lines = ["<%s>" % name]
    for key, value in fields:
        lines.append("  <%s>%s</%s>" % (key, value, key))
    lines.append("</%s>" % name)
    return "\n".join(lines)


class Level:
    def __init__(self, comment, batch_speed, hp_scale, theme):
        self.comment = comment
        self.batch_speed = batch_speed
        self.hp_scale = hp_scale
        self.theme = theme
        self.batches = []  # (tid, plan)
        self.plans = {}  # plan -> list of fields
        self.script = ""

    def batch(self, plan, entries):
        tid = len(self.batches) + 1
        self.batches.append((tid, plan))
        self.plans[plan] = entries
        return tid

    def write(self, path):
        parts = ['<?xml version="1.0" encoding="UTF-8"?>', "<!-- %s -->" % self.comment,
                 "<BatchSpeed>%g</BatchSpeed>" % self.batch_speed,
                 "<BaseHPScale>%.2f</BaseHPScale>" % self.hp_scale]
        parts += [element(n, f) for n, f in background(self.theme)]
        for tid, plan in self.batches:
            parts.append(element("Batch", [("TID", tid), ("ObjectPlan", plan), ("AppearDelay", 0)]))
        parts.append("<BatchLinked>%s</BatchLinked>" % self.script)
        for _, plan in self.batches:
            for tid, fields in enumerate(self.plans[plan], start=1):
                parts.append(element(plan, [("TID", tid)] + fields))
        with open(path, "w") as out:
            out.write("\n".join(parts) + "\n")


def enemy(eid, x, show, ai=None, drop=WAVE_DROPS, **extra):
    fields = [("ObjectExps", "enemy(%d)" % eid), ("BatchPositionX", x), ("ShowExps", show)]
    if ai:
        fields.append(("AI", ai))
    for key, value in extra.items():
        fields.append((key, value))
    if drop:
        fields.append(("expsDrop", drop))
    return fields


def drifting(exps, x, show, speed, hovering=False, drop=None):
    fields = [("ObjectExps", exps), ("BatchPositionX", x), ("ShowExps", show)]
    if hovering:
        fields.append(("NotHovering", 1))
    fields.append(("MvoeSpeed", speed))
    if drop:
        fields.append(("expsDrop", drop))
    return fields


def hold_wave(n, pool, ai_index, spacing, rare):
    """Enemies that come in by the three moving entrances and hold the right half."""
    entries = []
    for k in range(n):
        y = LANES[k % len(LANES)]
        x_to = 560 + 40 * (k % 3)
        show = [("MoveTo(1.5,%d,%d)" % (x_to, y)), ("EaseIn(1.2,2,%d,%d)" % (x_to, y)),
                ("callTo(1.0,0.8,%d,%d)" % (x_to, y))][k % 3]
        ai = "ai(%d)" % HOLD_AI[(ai_index + k) % len(HOLD_AI)]
        entries.append(enemy(pool[k % len(pool)], spacing * k, show, ai, WAVE_DROPS + (RARE_DROPS if rare else "")))
    return entries


def pass_wave(n, pool, stage, spacing):
    """Enemies that cross the field along a lane and leave it."""
    entries = []
    tier = min(len(PASS_AI) - 1, stage // 3)
    for k in range(n):
        ai = "ai(%d)" % PASS_AI[max(0, tier - (k % 2))]
        y = LANES[(k + stage) % len(LANES)]
        if k % 4 == 3:
            entries.append(enemy(pool[k % len(pool)], spacing * k, "setTrackingY()", ai, WAVE_DROPS,
                                 NotHovering=1, MvoeSpeed=120 + 6 * stage))
        elif k % 4 == 2:
            entries.append(enemy(pool[k % len(pool)], spacing * k, "SwingY(%d,60,1.5,0)" % y, None, WAVE_DROPS,
                                 MvoeSpeed=70 + 5 * stage))
        else:
            entries.append(enemy(pool[k % len(pool)], spacing * k, "MoveTo(1.2,700,%d)" % y, ai))
    return entries


def hazards(stage):
    """The theme's barriers, drifting with the scenery so that they leave the field."""
    drift = 70 + 3 * stage
    rows = [drifting("barrier_warnMeteo(%d)" % (1 + stage % 2), 0, "setPositionY(%d)" % LANES[stage % 5], 300)]
    kinds = [
        ("barrier_needle(1)", "setPositionY(320)", 'drop(1.0,2,"drop(4)")'),
        ("barrier_laserRod(1)", "setPositionY(380)", None),
        ("barrier_emitter()", "setTo(420,-100)", None),
        ("barrier_laserNet(1)", "setPositionY(240)", None),
        ("barrier_pinboard()", "setPositionY(370)", None),
        ("barrier_laserGun(1)", "setPositionY(110)", None),
        ("barrier_soil()", "setPositionY(50)", None),
    ]
    # Four kinds from the second stage on, so that stages 2 and 3 between them show all seven.
    count = 4 + stage // 5
    for k in range(count):
        exps, show, drop = kinds[(stage + 2 * k) % len(kinds)]
        rows.append(drifting(exps, 50 + 60 * k, show, drift, True, drop))
    rows.append(drifting("barrier_meteo(%d)" % (1 + (stage + 1) % 2), 40 + 60 * count, "setPositionY(%d)" % (260 + 10 * (stage % 4)),
                         200 + 5 * stage))
    return rows


def treasure(stage):
    rows = [drifting("goldSet(%d)" % (1 + stage % 3), 0, "setPositionY(%d)" % (200 + 20 * (stage % 5)), 120)]
    rows.append(drifting("gold(3)", 80, "setPositionY(%d)" % (340 - 20 * (stage % 4)), 120))
    rows.append(drifting("goldSet(%d)" % (1 + (stage + 1) % 3), 160, "setPositionY(%d)" % (120 + 15 * (stage % 3)), 120))
    return rows


def elite(stage, x):
    """A strong enemy that shoots seekers for a while and flashes away."""
    eid = pool_of(stage, stage // 2 + 1)[-1]
    return enemy(eid, x, "EaseIn(1.5,2,640,%d)" % LANES[stage % 3], "ai(8)", WAVE_DROPS + RARE_DROPS,
                 effectExpsList="plot_flash(%d,%d)" % (7 + stage % 3, 9 + stage // 3))


def stage(n):
    theme = THEME[n]
    level = Level("Stage %d: %s." % (n + 1, NAMES[n]), 60 + 2 * n, 1.0 + 0.05 * n, theme)
    pool = pool_of(n, n // 2 + 1)
    size = 3 + n // 3
    spacing = max(30, 70 - 2 * n)
    waves = 2 + n // 6
    script = ["plot(%d)" % (1 + n % 2)]
    for w in range(waves):
        hold = level.batch("hold%d" % (w + 1), hold_wave(2 + n // 5 + w % 2, pool[:2], n + w, spacing, w == waves - 1))
        passing = level.batch("pass%d" % (w + 1), pass_wave(size + 1, pool, n, spacing))
        script.append("set(%d)" % hold)
        script.append("delayTime(%g)" % (2.0 - 0.05 * n))
        if w == 0:
            gold = level.batch("treasure", treasure(n))
            script.append("set(%d)" % gold)
            script.append("speed(1.0,%d,2.0)" % (120 + 10 * n))
        if w == 1:
            danger = level.batch("hazards", hazards(n))
            script.append("timeLinked(\"set(%d)delayTime(%g)\")" % (danger, 10 - n * 0.25))
        if w == waves - 1 and n >= 3:
            leaving = level.batch("elite", [elite(n, 0)])
            script.append("set(%d)" % leaving)
        script.append("setEnd(%d)" % passing)
    plan, plots = BOSS_PLANS[n]
    boss = level.batch("boss", [enemy(BOSS[n], 0, "EaseIn(2.0,2,620,240)", plan, BOSS_DROPS,
                                      effectExpsList=plots, nihilityTime="2.0")])
    script.append("sound(1)")
    script.append("speedEnd(1.0,%d,2.0)" % (160 + 10 * n))
    script.append("setEnd(%d)" % boss)
    script.append("end()")
    level.script = "".join(script)
    level.write(os.path.join(OUT, "copy%d.xml" % n))


def boss_rush():
    level = Level("The boss level: every boss, up to four at once.", 60, 1.0, 4)
    # Two columns of two: the bosses stand clear of each other.
    places = [(700, 350), (700, 130), (530, 350), (530, 130)]
    groups = [[17, 11, 18], [19, 20, 21, 16], [22, 23, 24, 13], [25, 15, 12, 26], [27, 14]]
    script = ["plot(1)"]
    for g, bosses in enumerate(groups, start=1):
        entries = []
        for k, eid in enumerate(bosses):
            x, y = places[k]
            entries.append(enemy(eid, 0, "EaseIn(2.0,2,%d,%d)" % (x, y), "ai(%d)hp_ai(0,0.5,6)" % (5 if k % 2 == 0 else 9),
                                 BOSS_DROPS, effectExpsList="plot_hp(5,0)", nihilityTime="2.0"))
        tid = level.batch("bosses%d" % g, entries)
        script.append("setEnd(%d)" % tid)
        if g < len(groups):
            script.append("delayTime(2)")
    script.append("end()")
    level.script = "".join(script)
    level.write(os.path.join(OUT, "copy999.xml"))


if __name__ == "__main__":
    for n in range(1, 16):
        stage(n)
    boss_rush()
