#!/usr/bin/env python3
"""Writes the dress-up booth: its pictures (content/art/minigames/dressup/), their block at the
end of content/sprites.json, and the scene "Dress Up", then has the cast's panel and the
saver's lists written into it by their own tools. Run from the repository's root:

    python3 tools/scenes/dress_up.py

The child on the stage wears one variant of each set (clothes, hats, glasses, shoes), each set
authored with its variant 5 shown; the arrows beside it step through them. Around it the booth
is a pretend-play room: a curtained cubicle, a mirror, a shelf of things to hold and a bench.
"""

import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "characters"))
import dress_up_art as art  # noqa: E402
from make import dumps  # noqa: E402
from sprite_block import write_block  # noqa: E402

ROOT = os.getcwd()
ART_DIR = os.path.join(ROOT, "content", "art", "minigames", "dressup")
SPRITES = os.path.join(ROOT, "content", "sprites.json")
SCENE = os.path.join(ROOT, "content", "scenes", "Dress Up.json")

FIGURE_AT = [0, -3.0]
# The sets: the setting's component, its arrows and the row they sit in (world y).
KINDS = [
    ("Clothes", "clothes", "ButtonControl", "Clothes", "buttonLeft", "buttonRight", 0.05, 622),
    ("Hats", "hats", "HatsButtonControl", "Hats", "buttonLeft (2)", "buttonRight (2)", 3.9, 626),
    ("Glasses", "glasses", "GlassesButtonControl", "Glasses", "buttonLeft (1)", "buttonRight (1)",
     2.3, 625),
    ("Shoes", "shoes", "ShoeButtonControl", "Clothes", "ButtonLeftForShoe", "ButtonRightForShoe",
     -2.75, 621),
]
ARROW_X = 2.55
CAST = ["Mia", "Leo", "Amara", "Kofi", "Ravi", "Lena", "Hiro", "Tom"]
PANEL = "Main Camera/Character Panel"


def sprite_name(kind, i):
    return f"dressup_{kind}_{i}"


def pictures():
    """Every picture: (name, svg, size, pivot)."""
    out = art.booth_pictures()
    x0, y0, w, h = art.CANVAS["body"]
    out.append(("dressup_child", art.figure_svg("body", art.body(), "The child on the stage."),
                (w, h), tuple(art.pivot("body"))))
    for kind, make in art.SETS.items():
        x0, y0, w, h = art.CANVAS[kind]
        for i, (_, comment, body) in enumerate(make()):
            out.append((sprite_name(kind, i), art.figure_svg(kind, body, comment[0].upper() + comment[1:] + "."),
                        (w, h), tuple(art.pivot(kind))))
    return out


def write_art(pics):
    os.makedirs(ART_DIR, exist_ok=True)
    for name, svg, _, _ in pics:
        with open(os.path.join(ART_DIR, name[len("dressup_"):] + ".svg"), "w") as f:
            f.write(svg)


def write_sprites(pics):
    write_block(SPRITES, lambda line: '"image": "minigames/dressup/' in line,
                [f'    {{"name": "{n}", "image": "minigames/dressup/{n[len("dressup_"):]}.png", '
                 f'"size": [{s[0]}, {s[1]}], "pivot": [{p[0]}, {p[1]}], "pixelsPerUnit": 100}}'
                 for n, _, s, p in pics])


def hands():
    return [f"@/{PANEL}/Point[{k}]/{n}/Hip/Spine/{s}Arm_1/{s}Arm_3/{s}Hand"
            for k, n in enumerate(CAST) for s in ("Left", "Right")]


AREAS = ["@/Shelf/Top", "@/Bench/Seat"]


def item(name, sprite, size, order):
    return {"name": name, "layer": "InteractableObject", "position": [0, 0],
            "components": [
                {"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": order},
                {"type": "BoxCollider", "size": size},
                {"type": "Animator", "clips": ["ItemIdle", "ItemWobble"]},
                {"type": "Interactable", "arrayOfAreasToCollideWith": AREAS + hands(),
                 "tappingSound": "pick", "arrayOfObjectPlacedSounds": ["place"]}]}


def point(at, child=None):
    p = {"name": "Point", "position": at}
    if child:
        p["children"] = [child]
    return p


def figure():
    sets = []
    for name, kind, *_rest in KINDS:
        order = _rest[-1]
        variants = []
        for i, (label, _, _) in enumerate(art.SETS[kind]()):
            v = {"name": label, "components": [
                {"type": "SpriteRenderer", "sprite": sprite_name(kind, i), "sortingOrder": order}]}
            if i != 5:
                v["active"] = False
            variants.append(v)
        sets.append({"name": name, "children": variants})
    return {"name": "Figure", "position": FIGURE_AT,
            "components": [{"type": "SpriteRenderer", "sprite": "dressup_child", "sortingOrder": 620}],
            "children": [{"name": "Stage", "position": [0, -0.06],
                          "components": [{"type": "SpriteRenderer", "sprite": "dressup_podium",
                                          "sortingOrder": 600}]}] + sets}


def arrows():
    out = []
    for name, _, comp, field, left, right, y, _ in KINDS:
        for arrow_name, x, picture in ((left, -ARROW_X, "dressup_arrow_left"),
                                       (right, ARROW_X, "dressup_arrow_right")):
            out.append({"name": arrow_name, "position": [x, y],
                        "components": [{"type": "BoxCollider", "size": [1.5, 1.25]},
                                       {"type": comp, field: f"@/Figure/{name}"},
                                       {"type": "SimpleAnimation", "clip": "DressUpArrowPulse"}],
                        "children": [{"name": "Arrow", "components": [
                            {"type": "SpriteRenderer", "sprite": picture, "sortingOrder": 640}]}]})
    return {"name": "Arrows", "children": out}


def scene_objects():
    sparkle = {"type": "ParticleSystem", "playOnAwake": True, "loop": True, "duration": 2, "rate": 0.9,
               "lifetime": 0.9, "startSpeed": 0.05, "spread": 360, "radius": 0.7, "startSize": 0.5,
               "endSize": 0.05, "startColor": [1, 1, 1, 0.95], "endColor": [1, 1, 0.85, 0], "gravity": 0,
               "maxParticles": 12, "sprite": "sparkle_star", "sortingOrder": 561}
    return [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographicSize": 5.4, "background": [0.98, 0.95, 1, 1]},
                        {"type": "CameraController"}],
         "children": ["HOME", "PANEL"]},
        {"name": "Ads", "components": [{"type": "MobAdsNetwork"}, {"type": "appopen"}]},
        {"name": "Analytics", "components": [{"type": "CustumAnalytics"}]},
        {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [1920, 1080]}],
         "children": [{"name": "Character Button", "position": [-900, 455],
                       "components": [{"type": "UiRect", "size": [120, 120]},
                                      {"type": "Image", "sprite": "character_button", "color": [1, 1, 1, 1]},
                                      {"type": "Button"}]}]},
        {"name": "Sounds",
         "components": [
             {"type": "SoundManager", "effectSource": "@/Sounds/Effects", "loopSource": "@/Sounds/Loop",
              "buttonClick": "tap", "hitPSEffect": "pop", "arrayOfCheerUps": ["sparkle", "coin"]},
             {"type": "Soundsss", "sound1": "dressup_boing", "sound2": "whoosh", "sound3": "door_open",
              "sound4": "pop", "joy": "music_park"},
             {"type": "AudioSounds", "button1": "tap", "matchcard": "coin", "fountain": "shower_loop",
              "itemdrop": "drop", "itemdrop1": "place", "cardflip": "whoosh", "jump": "splash",
              "blast": "pop", "objectchange1": "sparkle", "objectchange2": "switch_click",
              "objectchange3": "lamp_on"}],
         "children": [
             {"name": "Effects", "components": [{"type": "AudioSource", "playOnStart": False, "volume": 0.8}]},
             {"name": "Loop", "components": [{"type": "AudioSource", "playOnStart": False, "loop": True,
                                              "volume": 0.5}]}]},
        {"name": "Item Mover", "components": [
            {"type": "ItemMover", "interactableLayer": ["InteractableObject"], "TopYLimit": 0,
             "BottomYLimit": -4.2, "minScaling": 0.85, "maxScaling": 1}]},
        {"name": "Main Script", "components": [{"type": "MainScript", "bgTransform": "@/Background"}]},
        "FEEDBACK",
        "BACK KEY",
        {"name": "Background", "components": [
            {"type": "SpriteRenderer", "sprite": "dressup_bg", "sortingOrder": -1000}]},
        "FLOOR",
        "CUBICLE",
        {"name": "Mirror", "position": [5.3, -2.75],
         "components": [{"type": "SpriteRenderer", "sprite": "dressup_mirror", "sortingOrder": 560}],
         "children": [{"name": "Glints", "position": [0, 2.9], "components": [sparkle]}]},
        "STAGE",
        figure(),
        arrows(),
        "SHELF",
        {"name": "Shelf", "position": [7.85, 1.3],
         "components": [{"type": "SpriteRenderer", "sprite": "dressup_shelf", "sortingOrder": 560}],
         "children": [{"name": "Top", "components": [
             {"type": "BoxCollider", "isTrigger": True, "size": [2.9, 1.6], "offset": [0, 0.6]},
             {"type": "PlacingObjectData", "objectForReference_SP": "@/Shelf#SpriteRenderer",
              "arrayOfPoints": ["@/Shelf/Top/Point[0]", "@/Shelf/Top/Point[1]", "@/Shelf/Top/Point[2]"],
              "arrayOfObjectPlacedSounds": ["place"]}],
             "children": [point([-0.95, 0.55], item("Handbag", "dressup_handbag", [1.3, 1.2], 561)),
                          point([0, 0.75], item("Magic Wand", "dressup_wand", [0.7, 1.6], 561)),
                          point([0.95, 0.35], item("Hair Bow", "dressup_bow", [1.3, 0.8], 561))]}]},
        "BENCH",
        {"name": "Bench", "position": [6.9, -5.0],
         "components": [{"type": "SpriteRenderer", "sprite": "changing_bench", "sortingOrder": 1050}],
         "children": [
             {"name": "Seat", "position": [0, 1.35], "components": [
                 {"type": "BoxCollider", "isTrigger": True, "size": [4.4, 0.8], "offset": [0, 0]},
                 {"type": "PlacingObjectData", "objectForReference_SP": "@/Bench#SpriteRenderer",
                  "arrayOfPoints": ["@/Bench/Seat/Point[0]", "@/Bench/Seat/Point[1]"]}],
              "children": [point([-1.6, 0.55], item("Teddy", "teddy_bear", [1.2, 1.4], 1051)),
                           point([1.6, 0.15])]},
             {"name": "Sitting", "position": [0, 1.16], "components": [
                 {"type": "BoxCollider", "isTrigger": True, "size": [4.6, 2.4], "offset": [0, 0.6]},
                 {"type": "PlacingObjectData", "objectForReference_SP": "@/Bench#SpriteRenderer",
                  "arrayOfPoints": ["@/Bench/Sitting/Point[0]", "@/Bench/Sitting/Point[1]"],
                  "clipToPlay": "Seated", "arrayOfObjectPlacedSounds": ["seat_plop"]}],
              "children": [point([-1.2, 0]), point([1.2, 0])]}]},
    ]


COMMENTS = {
    "HOME": ("// The way home to the park square, on the camera so that it stays in view.",
             {"name": "Home Sign", "position": [8.55, 4.35, 10],
              "components": [{"type": "SpriteRenderer", "sprite": "home_sign", "sortingOrder": 3000},
                             {"type": "BoxCollider", "size": [1.5, 1.5]}, {"type": "GoBackMainScene"}]}),
    "FEEDBACK": (None, {"name": "Feedback", "children": [
        {"name": "Held Shadow", "components": [
            {"type": "SpriteRenderer", "sprite": "soft_shadow", "color": [0.25, 0.15, 0.2, 0.45]},
            {"type": "HeldItemShadow"}]},
        {"name": "Landing Puff", "components": [
            {"type": "ParticleSystem", "playOnAwake": False, "loop": False, "duration": 0.05, "rate": 0,
             "burst": 12, "lifetime": 0.5, "startSpeed": 1.8, "spread": 170, "radius": 0.25,
             "startSize": 0.35, "endSize": 0.9, "startColor": [1, 0.98, 0.92, 0.9],
             "endColor": [1, 0.96, 0.88, 0], "gravity": 0.6, "maxParticles": 30, "sprite": "soft_glow",
             "sortingOrder": 1100},
            {"type": "LandingPuff"}]}]}),
    "BACK KEY": ("// The device's back key goes home to the park square.",
                 {"name": "Back Key", "components": [{"type": "BackButtonScript", "goToSceneName": "Main Scene"}]}),
    "FLOOR": ("// The floor reaches from the wall to the front: what is let go of over it stays where it is.",
              {"name": "Floors", "children": [
                  {"name": "Floor", "tag": "Ground", "position": [0, -2.6, 10],
                   "components": [{"type": "BoxCollider", "size": [19.2, 2.8], "offset": [0, -1.4]}]}]}),
    "CUBICLE": ("// The changing cubicle: a tap draws its curtain shut, another draws it open.",
                {"name": "Cubicle", "position": [-6.9, -2.75],
                 "components": [
                     {"type": "SpriteRenderer", "sprite": "dressup_curtain_open", "sortingOrder": 560},
                     {"type": "BoxCollider", "size": [3.2, 5.6], "offset": [0, 3.0]},
                     {"type": "StateChangerObject", "isSpriteBased": True,
                      "arrayOfSpritesToChangeWith": ["dressup_curtain_shut", "dressup_curtain_open"],
                      "tappingSound": "dressup_curtain"}]}),
    "STAGE": ("// The child on the stage wears one of each set; the big arrows beside it try the next one on.",
              None),
    "SHELF": ("// A shelf of things to hold, and a bench to sit on while trying things on.", None),
    "BENCH": (None, None),
}


def render(objs, indent):
    """The objects at `indent`, with their comments; the panel's markers stay for make.py."""
    pad = " " * indent
    parts, pending = [], ""
    for o in objs:
        if o == "PANEL":
            # A stand-in that make.py replaces with the panel.
            parts.append(pad + "// The character panel (written by tools/characters/make.py).\n"
                         + pad + '{"name": "Character Panel"}\n' + pad + "// End of the character panel.")
            continue
        if isinstance(o, str):
            comment, o = COMMENTS[o]
            pending += (pad + comment + "\n") if comment else ""
            if o is None:
                continue
        o = dict(o)
        kids = o.get("children")
        if kids and any(isinstance(k, str) for k in kids):
            del o["children"]
            head = dumps(o, indent)
            head = head[:head.rindex("}")].rstrip()
            text = (head + ",\n" + pad + '  "children": [\n' + render(kids, indent + 4) + "\n"
                    + pad + "  ]\n" + pad + "}")
        else:
            text = dumps(o, indent)
        parts.append(pending + pad + text)
        pending = ""
    return ",\n".join(parts)


def write_scene():
    text = ("// The dress-up booth: a child on a little stage tries on clothes, hats, glasses and shoes with big\n"
            "// arrows, by a curtained cubicle, a mirror, a shelf of things to hold and a bench.\n"
            "{\n  \"objects\": [\n" + render(scene_objects(), 4) + "\n  ]\n}\n")
    with open(SCENE, "w") as f:
        f.write(text)


def main():
    pics = pictures()
    write_art(pics)
    write_sprites(pics)
    write_scene()
    subprocess.run([sys.executable, "tools/characters/make.py", "--panel-into", SCENE], check=True)
    subprocess.run([sys.executable, "tools/scenes/saver_lists.py", SCENE], check=True)


if __name__ == "__main__":
    main()
