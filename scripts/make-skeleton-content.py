#!/usr/bin/env python3
"""Writes the content pack's small Spine skeletons (JSON and atlas) and prints
the picture lines they need for content/generator/manifest.txt.

Every part of a figure is a page of its own in the atlas (one picture per
part), so the content generator draws each part as a shape. Three kinds:
  enemy  - bones root, body, head, gun_bone, light; slots body, shandianbo
           (on gun_bone), head, light (on its own bone: the game hides the
           "light" and "shandianbo" parts through their bones' setup scale);
           "idle" (loop), "attack" with an "attack" event, "attack_cast" with a
           "particle" event (sparks at the gun) before its "attack" event, and "hurt"
           (a flinch)
  actor  - bones root, body, head, arm; "idle" and "atk" with an "attack" event
  boss   - an enemy drawn at twice the size (parts, bones and moves), so a
           boss fills its hit box
  effect - one additive glow that pulses; "idle"
Run from the repository root: scripts/make-skeleton-content.py > /tmp/lines
"""

import json
import os

FIGURES = [
    # path without extension, kind, colour
    ("skeleton/enemy/imp", "enemy", "#c04040"),
    ("skeleton/enemy/bat", "enemy", "#6040a0"),
    ("skeleton/enemy/crab", "enemy", "#e07030"),
    ("skeleton/enemy/wasp", "enemy", "#e0c030"),
    ("skeleton/enemy/golem", "enemy", "#808080"),
    ("skeleton/enemy/wraith", "enemy", "#80a0c0"),
    ("skeleton/enemy/turtle", "enemy", "#40a060"),
    ("skeleton/enemy/lantern", "enemy", "#f0a040"),
    ("skeleton/enemy/drake", "enemy", "#a03030"),
    ("skeleton/enemy/knight", "enemy", "#a0a0c0"),
    ("skeleton/enemy/fish_soldier", "enemy", "#3a9ab0"),
    ("skeleton/enemy/heaven_soldier", "enemy", "#d0a030"),
    ("skeleton/enemy/scorpion", "enemy", "#c07830"),
    ("skeleton/enemy/bone_soldier", "enemy", "#e8e4d4"),
    ("skeleton/enemy/spider", "enemy", "#5a3a70"),
    ("skeleton/enemy/storm_crow", "enemy", "#3a4a78"),
    ("skeleton/boss/bull_demon", "boss", "#803020"),
    ("skeleton/boss/spider_queen", "boss", "#402060"),
    ("skeleton/boss/white_bone", "boss", "#e0e0d0"),
    ("skeleton/boss/red_boy", "boss", "#e03020"),
    ("skeleton/boss/iron_fan", "boss", "#506070"),
    ("skeleton/boss/golden_horn", "boss", "#d0b030"),
    ("skeleton/boss/mixed_demon", "boss", "#4a6a48"),
    ("skeleton/boss/sea_yaksha", "boss", "#2e8a8a"),
    ("skeleton/boss/dragon_king", "boss", "#2c7ad0"),
    ("skeleton/boss/giant_spirit", "boss", "#d0a030"),
    ("skeleton/boss/peach_spirit", "boss", "#f07860"),
    ("skeleton/boss/erlang", "boss", "#3a60b0"),
    ("skeleton/boss/yellow_wind", "boss", "#c89030"),
    ("skeleton/boss/sand_monk", "boss", "#5a7898"),
    ("skeleton/boss/black_river", "boss", "#2a5a48"),
    ("skeleton/boss/lion_king", "boss", "#4a8a50"),
    ("skeleton/boss/yellow_brows", "boss", "#f0b020"),
    ("skeleton/actor/wukong", "actor", "#e0a040"),
    ("skeleton/actor/wukong_cloud", "actor", "#d0d0f0"),
    ("skeleton/actor/wukong_staff", "actor", "#c08030"),
    ("skeleton/actor/wukong_flame", "actor", "#f06020"),
    ("skeleton/actor/wukong_tide", "actor", "#2c90d8"),
    ("bead/skeleton", "effect", "#ff6030"),
    ("bead/anlong_longzhu", "effect", "#6030a0"),
    ("spine/buttoneffect/skeleton", "effect", "#fff080"),
    ("spine/buttoneffect2/longzhu", "effect", "#80e0ff"),
    ("spine/anniu/anniu", "effect", "#ffd060"),
    ("spine/star/star", "effect", "#ffffa0"),
]

# Parts: slot, bone, attachment offset and size, blend, picture shape.
PARTS = {
    "enemy": [
        ("body", "body", (0, 0), (48, 56), "normal", "circle"),
        ("shandianbo", "gun_bone", (20, 0), (40, 12), "additive", "beam"),
        ("head", "head", (0, 14), (36, 32), "normal", "box"),
        ("light", "light", (0, 34), (24, 24), "additive", "glow"),
    ],
    "actor": [
        ("body", "body", (0, 0), (44, 60), "normal", "box"),
        ("arm", "arm", (16, 0), (32, 12), "normal", "bar"),
        ("head", "head", (0, 16), (32, 32), "normal", "circle"),
    ],
    "effect": [
        ("glow", "root", (0, 0), (96, 96), "additive", "glow"),
    ],
}

BONES = {
    "enemy": [
        {"name": "root"},
        {"name": "body", "parent": "root", "length": 28},
        {"name": "head", "parent": "body", "y": 28},
        {"name": "gun_bone", "parent": "body", "x": -20, "rotation": 180},
        {"name": "light", "parent": "head"},
    ],
    "actor": [
        {"name": "root"},
        {"name": "body", "parent": "root", "length": 30},
        {"name": "head", "parent": "body", "y": 30},
        {"name": "arm", "parent": "body", "x": 12, "y": 10},
    ],
    "effect": [{"name": "root"}],
}


# The sparks an enemy's "attack_cast" shows at its gun: particle(file, x, y).
PARTICLE_EVENT = "particle(particle/baozhasuidian1.plist,-30,0)"


def rotate_keys(bone, angles, duration):
    step = duration / (len(angles) - 1)
    return {bone: {"rotate": [{"time": round(i * step, 3), "angle": a} for i, a in enumerate(angles)]}}


def animations(kind):
    if kind == "enemy":
        return {
            "idle": {"bones": {
                "body": {"translate": [{"time": 0, "y": 0, "curve": [0.25, 0, 0.75, 1]},
                                       {"time": 0.5, "y": 4, "curve": [0.25, 0, 0.75, 1]},
                                       {"time": 1, "y": 0}]},
                **rotate_keys("head", [0, 5, 0], 1.0)}},
            "attack": {
                "bones": {**rotate_keys("body", [0, -12, 8, 0], 0.6),
                          "gun_bone": {"scale": [{"time": 0, "x": 1}, {"time": 0.3, "x": 1.6}, {"time": 0.6, "x": 1}]}},
                "slots": {"light": {"color": [{"time": 0, "color": "ffffffff"},
                                              {"time": 0.3, "color": "ff6060ff"},
                                              {"time": 0.6, "color": "ffffffff"}]}},
                "events": [{"time": 0.3, "name": "attack"}]},
            "attack_cast": {
                "bones": {**rotate_keys("body", [0, 10, -6, 0], 0.8),
                          "gun_bone": {"scale": [{"time": 0, "x": 1}, {"time": 0.4, "x": 1.8}, {"time": 0.8, "x": 1}]}},
                "events": [{"time": 0.2, "name": "particle", "string": PARTICLE_EVENT},
                           {"time": 0.45, "name": "attack"}]},
            "hurt": {
                "bones": {
                    "body": {"translate": [{"time": 0, "x": 0}, {"time": 0.05, "x": 6}, {"time": 0.1, "x": -5},
                                           {"time": 0.15, "x": 3}, {"time": 0.2, "x": 0}]},
                    **rotate_keys("head", [0, -10, 0], 0.2)},
                "slots": {"body": {"color": [{"time": 0, "color": "ffffffff"}, {"time": 0.1, "color": "ff8080ff"},
                                             {"time": 0.2, "color": "ffffffff"}]}}},
        }
    if kind == "actor":
        return {
            "idle": {"bones": rotate_keys("arm", [0, 10, 0], 1.0)},
            "atk": {"bones": {**rotate_keys("arm", [0, 60, -30, 0], 0.8), **rotate_keys("body", [0, -8, 0], 0.8)},
                    "events": [{"time": 0.4, "name": "attack"}]},
        }
    return {
        "idle": {"bones": {"root": {"scale": [{"time": 0, "x": 0.9, "y": 0.9}, {"time": 0.5, "x": 1.1, "y": 1.1},
                                              {"time": 1, "x": 0.9, "y": 0.9}]}},
                 "slots": {"glow": {"color": [{"time": 0, "color": "ffffffb0"}, {"time": 0.5, "color": "ffffffff"},
                                              {"time": 1, "color": "ffffffb0"}]}}},
    }


BOSS_SCALE = 2


def scaled(value, keys):
    """A copy of a bone, part or animation tree with the lengths under keys times BOSS_SCALE."""
    if isinstance(value, dict):
        return {k: (v * BOSS_SCALE if k in keys and isinstance(v, (int, float)) else scaled(v, keys))
                for k, v in value.items()}
    if isinstance(value, list):
        return [scaled(v, keys) for v in value]
    return value


def parts_of(kind):
    if kind != "boss":
        return PARTS[kind]
    return [(slot, bone, (x * BOSS_SCALE, y * BOSS_SCALE), (w * BOSS_SCALE, h * BOSS_SCALE), blend, shape)
            for slot, bone, (x, y), (w, h), blend, shape in PARTS["enemy"]]


def bones_of(kind):
    return scaled(BONES["enemy"], ("x", "y", "length")) if kind == "boss" else BONES[kind]


def animations_of(kind):
    if kind != "boss":
        return animations(kind)
    # Translations grow with the figure; rotations and scales stay.
    moves = animations("enemy")
    for animation in moves.values():
        for timelines in animation.get("bones", {}).values():
            if "translate" in timelines:
                timelines["translate"] = scaled(timelines["translate"], ("x", "y"))
    return moves


def write(path, kind, colour, lines):
    name = os.path.basename(path)
    folder = os.path.dirname(path)
    parts = parts_of(kind)
    atlas = []
    skin = {}
    slots = []
    for slot, bone, (x, y), (w, h), blend, shape in parts:
        region = f"{name}_{slot}"
        atlas += ["", f"{region}.png", f"size: {w},{h}", "format: RGBA8888", "filter: Linear,Linear",
                  "repeat: none", region, "  rotate: false", "  xy: 0, 0", f"  size: {w}, {h}",
                  f"  orig: {w}, {h}", "  offset: 0, 0", "  index: -1"]
        skin[slot] = {region: {"x": x, "y": y, "width": w, "height": h}}
        slots.append({"name": slot, "bone": bone, "attachment": region, **({"blend": blend} if blend != "normal" else {})})
        lines.append(f"picture {folder}/{region}.png {w} {h} {shape} {colour} -")
    size = 96 * (BOSS_SCALE if kind == "boss" else 1)
    doc = {
        "skeleton": {"hash": name, "spine": "3.6.53", "width": size, "height": size},
        "bones": bones_of(kind),
        "slots": slots,
        "skins": {"default": skin},
        "events": {"attack": {}, "particle": {}} if kind in ("enemy", "boss") else {"attack": {}},
        "animations": animations_of(kind),
    }
    if kind == "effect":
        del doc["events"]
    os.makedirs(os.path.join("content", folder), exist_ok=True)
    with open(os.path.join("content", path + ".json"), "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")
    with open(os.path.join("content", path + ".atlas"), "w") as f:
        f.write("\n".join(atlas) + "\n")


def main():
    lines = []
    for path, kind, colour in FIGURES:
        write(path, kind, colour, lines)
    print("\n".join(lines))


if __name__ == "__main__":
    main()
