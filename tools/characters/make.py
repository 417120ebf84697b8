#!/usr/bin/env python3
"""Writes the park's cast: the characters' art, their sprite entries, their clips, and the
character panel and its button, the seats, clothes and shoes of "Main Scene", with the spots
on the floors where clothes and shoes lie.

    python3 tools/characters/make.py [--rigid]
    python3 tools/characters/make.py --panel-into "content/scenes/Other Scene.json"

Run from the repository's root. The scene file keeps everything else as it is: the generated
blocks sit between marker comments and are replaced on every run. Every mesh is bound to its
bones; with --rigid none is, and each draws rigid where its part belongs (to look at the parts
as drawn).
"""

import json
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(__file__))
import art  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "scenes"))
from sprite_block import write_block  # noqa: E402

ROOT = os.getcwd()
ART_DIR = os.path.join(ROOT, "content", "art", "characters")
SPRITES = os.path.join(ROOT, "content", "sprites.json")
SCENE = os.path.join(ROOT, "content", "scenes", "Main Scene.json")
CLIPS = os.path.join(ROOT, "content", "clips")
BONES = "--rigid" not in sys.argv

TONES = {
    "fair": {"skin": "#ffdcc2", "shade": "#f2b99a"},
    "light": {"skin": "#f9d0a8", "shade": "#e8ae82"},
    "tan": {"skin": "#e8b184", "shade": "#cf8f5e"},
    "medium": {"skin": "#c98b5a", "shade": "#a86c40"},
    "brown": {"skin": "#9a5f3a", "shade": "#7c4527"},
    "deep": {"skin": "#6e4027", "shade": "#54301c"},
}

# Girls wear the dress variants of art.DRESSES (the cloth items swap them); each boy wears his
# own outfit. Every character can wear every shoe variant.
CAST = [
    {"name": "Mia", "tag": "FemaleCharacter", "tone": "fair", "style": "pigtails", "hair": "#e8743b",
     "hair_dark": "#b8521f", "tie": "#4aa8f0", "freckles": True, "eyes": "lashes", "mouth": "open",
     "dress": 0, "shoes": 0},
    {"name": "Leo", "tag": "Character", "tone": "light", "style": "messy", "hair": "#8a4f2a",
     "hair_dark": "#5e3318", "eyes": "round", "mouth": "grin", "outfit": "tee_red", "shoes": 0},
    {"name": "Amara", "tag": "FemaleCharacter", "tone": "deep", "style": "puffs", "hair": "#2b1d1a",
     "hair_dark": "#5a3f36", "eyes": "lashes", "mouth": "smile", "dress": 1, "shoes": 2},
    {"name": "Kofi", "tag": "Character", "tone": "brown", "style": "crop", "hair": "#1f1612",
     "hair_dark": "#4a3a33", "eyes": "happy", "mouth": "open", "outfit": "tee_green", "shoes": 1},
    {"name": "Ravi", "tag": "Character", "tone": "medium", "style": "sidepart", "hair": "#231a1a",
     "hair_dark": "#54433f", "eyes": "round", "mouth": "smile", "glasses": True,
     "outfit": "tee_orange", "shoes": 2},
    {"name": "Lena", "tag": "FemaleCharacter", "tone": "light", "style": "long", "hair": "#f2c94c",
     "hair_dark": "#c99a22", "band": "#ff6f91", "eyes": "happy", "mouth": "grin", "dress": 2, "shoes": 1},
    {"name": "Hiro", "tag": "Character", "tone": "fair", "style": "spiky", "hair": "#2a2430",
     "hair_dark": "#5b5066", "eyes": "round", "mouth": "open", "brows": "#2a2430", "outfit": "tee_blue",
     "shoes": 0},
    {"name": "Tom", "tag": "Character", "tone": "tan", "style": "curly", "hair": "#d9a13b",
     "hair_dark": "#a8741c", "eyes": "happy", "mouth": "smile", "freckles": True, "outfit": "tee_yellow",
     "shoes": 1},
]

POINT_SPACING = 2.6
# The bar opens on its middle (it scrolls as far either way): seven of the cast fill the view,
# the first one waits beyond its left edge and a free point beyond its right one. Free points
# come last, so that a character taken out leaves its own point as the first free one and the
# row stays as it is. The row sits a little right of the middle, clear of the panel button.
CAST_SLOTS = [round(POINT_SPACING * (k - 4) + 0.2, 3) for k in range(len(CAST))]
FREE_SLOTS = [round(POINT_SPACING * 4 + 0.2, 3)]
PANEL_SCALE = 0.7
PLAY_SCALE = 0.95
BASE_ORDER = 10

# Sorting offsets of the parts within a character.
ORDER = {"HairBack": 0, "Arm": 1, "Leg": 2, "Shoe": 3, "Torso": 4, "Dress": 5, "Head": 6, "Hair": 7}

ARM_ANGLE = 14.0  # degrees the arms hang away from the body


def px(v):
    return round(v / 100.0, 4)


def rot(v, deg):
    a = math.radians(deg)
    return (v[0] * math.cos(a) - v[1] * math.sin(a), v[0] * math.sin(a) + v[1] * math.cos(a))


# ---------------------------------------------------------------------------------------------
# Art

sprites = []


def write_svg(name, canvas, pivot):
    os.makedirs(ART_DIR, exist_ok=True)
    with open(os.path.join(ART_DIR, name + ".svg"), "w") as f:
        f.write(canvas.svg())
    w, h = canvas.size
    sprites.append({"name": name, "image": f"characters/{name}.png", "size": [int(w), int(h)],
                    "pivot": pivot, "pixelsPerUnit": 100})


def make_art():
    for tone, t in TONES.items():
        if not any(c["tone"] == tone for c in CAST):
            continue
        a = art.arm(t)
        write_svg(f"arm_{tone}", a, a.pivot(0, 0))
        l = art.leg(t)
        write_svg(f"leg_{tone}", l, l.pivot(0, 0))
    for c in CAST:
        look = dict(c, **TONES[c["tone"]])
        n = c["name"].lower()
        for part, fn in (("head", art.head), ("hair", art.hair_front), ("hairback", art.hair_back)):
            cv = fn(look)
            write_svg(f"{n}_{part}", cv, cv.pivot(*art.HEAD_CENTRE))
        cv = art.torso(look)
        write_svg(f"{n}_torso", cv, cv.pivot(*art.SPINE))
    for name, o in art.OUTFITS.items():
        cv = art.outfit_worn(o)
        write_svg(f"outfit_{name}", cv, cv.pivot(*art.SPINE))
    for d in art.DRESSES:
        cv = art.dress_worn(d)
        write_svg(f"{d['name']}_worn", cv, cv.pivot(*art.SPINE))
        cv = art.dress_folded(d)
        write_svg(f"{d['name']}_folded", cv, cv.pivot(0, 0))
        cv = art.dress_unfolded(d)
        write_svg(f"{d['name']}_unfolded", cv, cv.pivot(0, 0))
    for s in art.SHOES:
        for side, label in ((-1, "left"), (1, "right")):
            cv = art.shoe(s, side)
            write_svg(f"{s['name']}_{label}", cv, cv.pivot(0, 0))
            cv = art.shoe(s, side, 1.4)
            write_svg(f"{s['name']}_item_{label}", cv, cv.pivot(0, 0))
    cv = art.rack()
    write_svg("clothes_rack", cv, cv.pivot(0, 0))
    cv = art.stool()
    write_svg("stool", cv, cv.pivot(0, 0))
    cv = art.bar([round(x * 100) for x in CAST_SLOTS + FREE_SLOTS])
    write_svg("character_bar", cv, cv.pivot(0, 0))
    cv = art.panel_button()
    write_svg("character_button", cv, cv.pivot(0, 0))


def write_sprites():
    write_block(SPRITES, lambda line: '"characters/' in line,
                ["    " + json.dumps(s, separators=(", ", ": ")) for s in sprites])


# ---------------------------------------------------------------------------------------------
# Rigs


class Rig:
    """One character: its bone tree, meshes, and the paths the scene refers to it by."""

    def __init__(self, c, path, seats=None):
        self.c = c
        self.path = path  # scene path of the character's root object
        self.seats = MAIN_SEATS if seats is None else seats  # the areas it sits or stands on
        self.shoulder = {-1: (-33, 146), 1: (33, 146)}
        self.hip_joint = {-1: (-17, 85), 1: (17, 85)}

    def ref(self, sub):
        return f"@/{self.path}/{sub}"

    def side_name(self, s):
        return "Left" if s < 0 else "Right"

    def arm_dir(self, s):
        return rot((0, -1), s * ARM_ANGLE)

    def bone_paths(self):
        p = {"Hip": "Hip", "Spine": "Hip/Spine", "Neck": "Hip/Spine/Neck", "Head": "Hip/Spine/Neck/Head"}
        for s in (-1, 1):
            n = self.side_name(s)
            p[f"{n}Arm_1"] = f"Hip/Spine/{n}Arm_1"
            p[f"{n}Arm_3"] = f"Hip/Spine/{n}Arm_1/{n}Arm_3"
            p[f"{n}Hand"] = f"Hip/Spine/{n}Arm_1/{n}Arm_3/{n}Hand"
            p[f"{n}Leg_1"] = f"Hip/{n}Leg_1"
            p[f"{n}Leg_2"] = f"Hip/{n}Leg_1/{n}Leg_2"
            p[f"{n}Foot"] = f"Hip/{n}Leg_1/{n}Leg_2/{n}Foot"
        return p

    def hand_ref(self, s):
        return self.ref(self.bone_paths()[f"{self.side_name(s)}Hand"])

    def bones(self):
        def arm(s):
            n = self.side_name(s)
            d = self.arm_dir(s)
            sh = self.shoulder[s]
            hand = {
                "name": f"{n}Hand", "position": [px(44 * d[0]), px(44 * d[1])],
                "components": [
                    {"type": "BoxCollider", "isTrigger": True, "size": [0.6, 0.8], "offset": [0, 0.15]},
                    {"type": "PlacingObjectData",
                     "objectForReference_SMI": self.ref("SpriteMeshes/Hair#SpriteMesh"),
                     "arrayOfPoints": [self.ref(self.bone_paths()[f"{n}Hand"] + "/Point")]},
                ],
                # A held item is set at scale 1 on the point: the point's own scale makes it hand-sized.
                "children": [{"name": "Point", "position": [0, 0.22], "scale": [0.6, 0.6, 1]}],
            }
            return {"name": f"{n}Arm_1", "position": [px(sh[0]), px(sh[1] - 95)],
                    "children": [{"name": f"{n}Arm_3", "position": [px(30 * d[0]), px(30 * d[1])],
                                  "children": [hand]}]}

        def leg(s):
            n = self.side_name(s)
            hj = self.hip_joint[s]
            return {"name": f"{n}Leg_1", "position": [px(hj[0]), 0],
                    "children": [{"name": f"{n}Leg_2", "position": [0, px(art.LEG_KNEE)],
                                  # The ankle: a shoe turns on it, so dangling feet hang down.
                                  "children": [{"name": f"{n}Foot",
                                                "position": [0, px(art.LEG_ANKLE - art.LEG_KNEE)]}]}]}

        return {"name": "Hip", "position": [0, 0.85], "children": [
            {"name": "Spine", "position": [0, 0.1], "children": [
                {"name": "Neck", "position": [0, 0.57], "children": [{"name": "Head", "position": [0, 0.1]}]},
                arm(-1), arm(1)]},
            leg(-1), leg(1)]}

    def mesh(self, name, sprite, pos, order, bones, active=True, rotation=0.0, grid=None, weights=None):
        m = {"type": "SpriteMesh", "sprite": sprite, "sortingLayer": "Character_Layer",
             "sortingOrder": BASE_ORDER + order}
        if BONES:
            m["bones"] = [self.ref(self.bone_paths()[b]) for b in bones]
            if grid:
                m["grid"] = grid
            if weights:
                m["weights"] = weights
        o = {"name": name}
        if not active:
            o["active"] = False
        o["position"] = [px(pos[0]), px(pos[1])]
        if rotation:
            o["rotation"] = round(rotation, 3)
        o["components"] = [m]
        return o

    @staticmethod
    def limb_weights(rows_y, joint_y, upper, lower, blend):
        """Two columns of vertices per row, bottom row first: rows below the joint follow the
        lower bone, rows above it the upper one, rows within `blend` of it both."""
        w = []
        for y in rows_y:
            d = y - joint_y
            if abs(d) <= blend:
                t = 0.5 + 0.5 * d / blend
                ws = [[upper, round(t, 3)], [lower, round(1 - t, 3)]]
            elif d > 0:
                ws = [[upper, 1]]
            else:
                ws = [[lower, 1]]
            w += [ws, ws]
        return w

    def meshes(self):
        c = self.c
        n = c["name"].lower()
        tone = c["tone"]
        out = [self.mesh("HairBack", f"{n}_hairback", art.HEAD_CENTRE, ORDER["HairBack"], ["Head"])]
        ax0, ay0, ax1, ay1 = art.ARM_REGION
        arm_rows = [ay0 + (ay1 - ay0) * i / 4 for i in range(5)]
        for s in (-1, 1):
            sn = self.side_name(s)
            out.append(self.mesh(f"{sn}Arm_2", f"arm_{tone}", self.shoulder[s], ORDER["Arm"],
                                 [f"{sn}Arm_1", f"{sn}Arm_3"], rotation=s * ARM_ANGLE, grid=[1, 4],
                                 weights=self.limb_weights(arm_rows, art.ARM_ELBOW, 0, 1, 16)))
        lx0, ly0, lx1, ly1 = art.LEG_REGION
        leg_rows = [ly0 + (ly1 - ly0) * i / 4 for i in range(5)]
        for s in (-1, 1):
            sn = self.side_name(s)
            out.append(self.mesh(f"{sn}Leg", f"leg_{tone}", self.hip_joint[s], ORDER["Leg"],
                                 [f"{sn}Leg_1", f"{sn}Leg_2"], grid=[1, 4],
                                 weights=self.limb_weights(leg_rows, art.LEG_KNEE, 0, 1, 12)))
        for k, shoe in enumerate(art.SHOES):
            for s in (-1, 1):
                sn = self.side_name(s)
                hj = self.hip_joint[s]
                out.append(self.mesh(f"{sn}Shoe {k}", f"{shoe['name']}_{'left' if s < 0 else 'right'}",
                                     (hj[0], hj[1] + art.LEG_ANKLE), ORDER["Shoe"], [f"{sn}Foot"],
                                     active=(k == c["shoes"])))
        out.append(self.mesh("Torso", f"{n}_torso", art.SPINE, ORDER["Torso"], ["Spine"]))
        for k, sprite in enumerate(self.dress_sprites()):
            out.append(self.mesh(f"Dress {k}", sprite, art.SPINE, ORDER["Dress"], ["Spine"],
                                 active=(k == self.worn_dress())))
        out.append(self.mesh("Head", f"{n}_head", art.HEAD_CENTRE, ORDER["Head"], ["Head"]))
        out.append(self.mesh("Hair", f"{n}_hair", art.HEAD_CENTRE, ORDER["Hair"], ["Head"]))
        return out

    def dress_sprites(self):
        if self.c["tag"] == "FemaleCharacter":
            return [f"{d['name']}_worn" for d in art.DRESSES]
        return [f"outfit_{self.c['outfit']}"]

    def worn_dress(self):
        return self.c.get("dress", 0)

    def obj(self):
        c = self.c
        dresses = [self.ref(f"SpriteMeshes/Dress {k}") for k in range(len(self.dress_sprites()))]
        return {
            "name": c["name"], "tag": c["tag"], "layer": "InteractableObject",
            "scale": [PANEL_SCALE, PANEL_SCALE, 1],
            "components": [
                {"type": "BoxCollider", "size": [1.1, 2.7], "offset": [0, 1.38]},
                {"type": "Animator", "clips": ["Idle", "Held", "Seated", "Wave", "CharacterIdle"]},
                {"type": "CharacterManager",
                 "arrayOfAreasToCollideWith": self.seats,
                 "tappingSound": "panel_whoosh",
                 "arrayOfDress": dresses,
                 "arrayOfShoes1": [self.ref(f"SpriteMeshes/LeftShoe {k}") for k in range(len(art.SHOES))],
                 "arrayOfShoes2": [self.ref(f"SpriteMeshes/RightShoe {k}") for k in range(len(art.SHOES))],
                 "currentDressNumber": self.worn_dress(), "currentShoeNumber": c["shoes"],
                 "arrayOfHands": [self.hand_ref(-1), self.hand_ref(1)],
                 "originalScale": [PLAY_SCALE, PLAY_SCALE, 1]},
            ],
            "children": [self.bones(), {"name": "SpriteMeshes", "children": self.meshes()}],
        }


PANEL_PATH = "Main Camera/Character Panel"
MAIN_SEATS = ["@/Bench/Sitting", "@/Fountain/Rim", "@/Stool/Seat", "@/Stall Queue", "@/Slide Right/Top",
              "@/Slide Left/Top"]
# The button keeps to the view's left edge: in the sky's corner while the panel is hidden (the
# park below it is full of things to take), on the bar's left end while it is open.
BUTTON_X, BUTTON_SIZE = -900, 120
BUTTON_HIDDEN_Y = 455
BUTTON_SHOWING_Y = -410
BAR_H = art.BAR_SIZE[1] / 100.0
HALF_VIEW_H = 5.4


def panel(rigs):
    slots = CAST_SLOTS + FREE_SLOTS
    points = []
    for k, x in enumerate(slots):
        p = {"name": "Point", "position": [round(x, 3), art.STAND_Y / 100.0]}
        if k < len(rigs):
            p["children"] = [rigs[k].obj()]
        points.append(p)
    left_to_right = sorted(range(len(slots)), key=lambda k: slots[k])
    button_hidden = BUTTON_HIDDEN_Y
    return {
        "name": "Character Panel",
        # Below the view, centred under the camera; a child of the camera so that it stays under
        # the view wherever the view has panned to.
        "position": [0, round(-HALF_VIEW_H - BAR_H / 2, 3), 10],
        "components": [
            {"type": "SpriteRenderer", "sprite": "character_bar", "sortingLayer": "Character_Layer",
             "sortingOrder": 0},
            {"type": "CharacterBarController",
             "arrayOfStandingPoints": [f"@/{PANEL_PATH}/Point[{k}]" for k in left_to_right],
             "CharacterScalingUpFactor": PANEL_SCALE, "CharacterScalingDownFactor": 0.1,
             "characterPanelTransform": "@/Canvas/Character Button",
             "ButtonYPositionWithHiddenPanel": button_hidden,
             "ButtonYPositionWithShowingPanel": BUTTON_SHOWING_Y},
        ],
        "children": points,
    }


# ---------------------------------------------------------------------------------------------
# Places, clothes and shoes


GIRL_AREAS_CLOTH = ["@/Clothes Rack/Rail", "@/Bench/Seat", "@/Shelf/Bottom"]
SHOE_AREAS = ["@/Bench/Seat", "@/Shelf/Bottom"]


def cloth(name, index, pos, hung, order):
    d = art.DRESSES[index]
    sprite = f"{d['name']}_unfolded" if hung else f"{d['name']}_folded"
    if hung:
        collider = {"type": "BoxCollider", "size": [1.36, 1.66], "offset": [0, -0.83]}
    else:
        collider = {"type": "BoxCollider", "size": [1.5, 1.05]}
    o = {"name": name, "layer": "InteractableObject", "position": pos, "components": [
        {"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": order},
        collider,
        {"type": "Animator", "clips": ["ItemIdle", "ItemWobble"]},
        {"type": "ClothAttacherObjects",
         "arrayOfAreasToCollideWith": GIRL_AREAS_CLOTH,
         "tappingSound": "cloth_swish", "arrayOfObjectPlacedSounds": ["cloth_swish"],
         "arrayOfFoldedTextures": [f"{x['name']}_folded" for x in art.DRESSES],
         "arrayOfunFoldedTextures": [f"{x['name']}_unfolded" for x in art.DRESSES],
         "currentIndexHolding": index, "targetObjectTag": "FemaleCharacter"},
    ]}
    return o


def shoes(name, index, pos, tag, order):
    s = art.SHOES[index]
    return {"name": name, "layer": "InteractableObject", "position": pos, "components": [
        {"type": "BoxCollider", "size": [1.7, 0.7], "offset": [0, 0.05]},
        {"type": "Animator", "clips": ["ItemIdle", "ItemWobble"]},
        {"type": "ShoeAttacher",
         "arrayOfAreasToCollideWith": SHOE_AREAS,
         "tappingSound": "pick", "arrayOfObjectPlacedSounds": ["place"],
         "arrayOfShoeTexture1": [f"{x['name']}_item_left" for x in art.SHOES],
         "arrayOfShoeTexture2": [f"{x['name']}_item_right" for x in art.SHOES],
         "currentIndexHolding": index, "targetObjectTag": tag},
    ], "children": [
        {"name": "Left Shoe", "position": [-0.4, 0],
         "components": [{"type": "SpriteRenderer", "sprite": f"{s['name']}_item_left", "sortingOrder": order}]},
        {"name": "Right Shoe", "position": [0.4, 0],
         "components": [{"type": "SpriteRenderer", "sprite": f"{s['name']}_item_right",
                         "sortingOrder": order}]},
    ]}


def dressing_corner():
    rail_points = [-1.1, 0.0, 1.1]
    rail_y = art.RACK_RAIL / 100.0
    hung = {0: ("Cloth A", 3), 1: ("Cloth B", 0)}
    points = []
    for k, x in enumerate(rail_points):
        p = {"name": "Point", "position": [x, 0]}
        if k in hung:
            name, index = hung[k]
            p["children"] = [cloth(name, index, [0, 0], True, 561)]
        points.append(p)
    rack_obj = {
        "name": "Clothes Rack", "position": [12.6, -0.95],
        "components": [{"type": "SpriteRenderer", "sprite": "clothes_rack", "sortingOrder": 560}],
        "children": [{
            "name": "Rail", "position": [0, rail_y],
            "components": [
                {"type": "BoxCollider", "isTrigger": True, "size": [3.3, 2.0], "offset": [0, -0.85]},
                {"type": "PlacingObjectData", "objectForReference_SP": "@/Clothes Rack#SpriteRenderer",
                 "arrayOfPoints": [f"@/Clothes Rack/Rail/Point[{k}]" for k in range(len(rail_points))],
                 "arrayOfObjectPlacedSounds": ["cloth_swish"]},
                {"type": "Unfolded"},
            ],
            "children": points,
        }],
    }
    stool_obj = {
        "name": "Stool", "position": [5.9, -1.05],
        "components": [{"type": "SpriteRenderer", "sprite": "stool", "sortingOrder": 562}],
        "children": [seat_area("Seat", [0, 0.6], [1.0, 2.0], [0, 0.6], [[0, 0.3]], "@/Stool#SpriteRenderer",
                               "@/Stool/Seat")],
    }
    # In front of the ice cream stall a character waves hello to the seller.
    queue_obj = {
        "name": "Stall Queue", "position": [4.45, -0.75],
        "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": [2.0, 2.6], "offset": [0, 1.0]},
            {"type": "PlacingObjectData", "objectForReference_SP": "@/Ice Cream Stall#SpriteRenderer",
             "arrayOfPoints": ["@/Stall Queue/Point[0]", "@/Stall Queue/Point[1]"],
             "clipToPlay": "Wave", "arrayOfObjectPlacedSounds": ["sparkle"]},
        ],
        "children": [{"name": "Point", "position": [-0.45, 0]}, {"name": "Point", "position": [0.45, 0]}],
    }
    return [
        rack_obj,
        cloth("Cloth C", 1, [15.1, -0.75], False, 562),
        cloth("Cloth D", 2, [9.9, -4.6], False, 935),
        shoes("Shoes A", 1, [13.6, -4.6], "Character", 935),
        shoes("Shoes B", 2, [15.4, -4.45], "Character", 935),
        shoes("Shoes C", 0, [16.9, -0.8], "FemaleCharacter", 562),
        stool_obj,
        queue_obj,
    ]


def seat_area(name, pos, size, offset, points, reference, path):
    return {
        "name": name, "position": pos,
        "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": size, "offset": offset},
            {"type": "PlacingObjectData", "objectForReference_SP": reference,
             "arrayOfPoints": [f"{path}/Point[{k}]" for k in range(len(points))] if len(points) > 1
             else [f"{path}/Point"],
             "clipToPlay": "Seated", "arrayOfObjectPlacedSounds": ["seat_plop"]},
        ],
        "children": [{"name": "Point", "position": p} for p in points],
    }


# ---------------------------------------------------------------------------------------------
# Clips: every clip keys every bone any of them moves, so a switch never leaves a limb behind.

MOVED = ["Hip", "Spine", "Head", "LeftArm_1", "RightArm_1", "LeftArm_3", "RightArm_3", "LeftLeg_1",
         "RightLeg_1", "LeftLeg_2", "RightLeg_2", "LeftFoot", "RightFoot"]


def wave_keys(length, amp, phase=0.0, base=0.0, steps=8):
    return [{"time": round(length * i / steps, 4),
             "value": round(base + amp * math.sin(2 * math.pi * (i / steps + phase)), 3)} for i in range(steps + 1)]


def const(v):
    return [{"time": 0, "value": v}]


def clip(name, length, loop, bone_keys, hip_y, events=None, comment="", file=None):
    paths = Rig({"name": "x"}, "").bone_paths()
    tracks = [{"path": paths["Hip"], "property": "position",
               "keys": hip_y if isinstance(hip_y, list) else const([0, hip_y])}]
    for b in MOVED[1:]:
        tracks.append({"path": paths[b], "property": "rotation", "keys": bone_keys.get(b, const(0))})
    doc = {"name": name, "length": length, "loop": loop, "tracks": tracks}
    if events:
        doc["events"] = events
    with open(os.path.join(CLIPS, f"{file or 'Character' + name}.json"), "w") as f:
        f.write(f"// {comment}\n" + dumps(doc, 0) + "\n")


SEAT_KNEES = 32.0  # degrees the thighs part at the hips when seated (the shins bend back as far)
SEAT_TOES = 70.0   # degrees the dangling feet turn, toes down


def make_clips():
    L = 2.4
    clip("Idle", L, True, {
        "Spine": wave_keys(L, 1.5),
        "Head": wave_keys(L, 3.0, 0.25),
        "LeftArm_1": wave_keys(L, 3.0, 0.5),
        "RightArm_1": wave_keys(L, 3.0, 0.0),
    }, 0.85, comment="A character at rest: breathing, a little sway of the head and arms.")
    # The rest the slides end in: the same breathing, under the state name they play.
    clip("CharacterIdle", L, True, {
        "Spine": wave_keys(L, 1.5),
        "Head": wave_keys(L, 3.0, 0.25),
        "LeftArm_1": wave_keys(L, 3.0, 0.5),
        "RightArm_1": wave_keys(L, 3.0, 0.0),
    }, 0.85, comment="A character at rest at the foot of a slide.", file="CharacterSlideEnd")
    L = 0.8
    clip("Held", L, True, {
        "Spine": wave_keys(L, 3.0),
        "Head": wave_keys(L, 5.0, 0.5),
        "LeftArm_1": wave_keys(L, 12.0, 0.0, -110.0),
        "RightArm_1": wave_keys(L, 12.0, 0.5, 110.0),
        "LeftArm_3": wave_keys(L, 10.0, 0.25, -20.0),
        "RightArm_3": wave_keys(L, 10.0, 0.75, 20.0),
        "LeftLeg_1": wave_keys(L, 14.0),
        "RightLeg_1": wave_keys(L, 14.0, 0.5),
        "LeftLeg_2": wave_keys(L, 10.0, 0.25, 8.0),
        "RightLeg_2": wave_keys(L, 10.0, 0.75, -8.0),
    }, 0.85, comment="A character in the finger: arms up, legs kicking, wheee.")
    L = 3.2
    clip("Seated", L, True, {
        "Spine": wave_keys(L, 1.2),
        "Head": wave_keys(L, 3.0, 0.25),
        "LeftArm_1": const(-8.0),
        "RightArm_1": const(8.0),
        # Knees a little apart, bent so that the shins hang straight down in front of the seat,
        # the feet dangling toes down. Both shins swing the same way, so the feet never cross.
        "LeftLeg_1": wave_keys(L, 2.0, 0.0, -SEAT_KNEES),
        "RightLeg_1": wave_keys(L, 2.0, 0.0, SEAT_KNEES),
        "LeftLeg_2": wave_keys(L, 9.0, 0.15, SEAT_KNEES),
        "RightLeg_2": wave_keys(L, 9.0, 0.15, -SEAT_KNEES),
        "LeftFoot": wave_keys(L, 6.0, 0.3, SEAT_TOES),
        "RightFoot": wave_keys(L, 6.0, 0.3, -SEAT_TOES),
    }, 0.15, comment="A character on a seat: the hip down on the seat's point, knees bent, feet dangling.")
    L = 1.6
    up = [{"time": 0, "value": 0}, {"time": 0.3, "value": 150}, {"time": 1.2, "value": 150},
          {"time": 1.5, "value": 0}, {"time": L, "value": 0}]
    wave = [{"time": 0, "value": 0}, {"time": 0.3, "value": 0}]
    for i in range(6):
        wave.append({"time": round(0.4 + 0.13 * i, 3), "value": 28 if i % 2 == 0 else -28})
    wave += [{"time": 1.25, "value": 0}, {"time": L, "value": 0}]
    clip("Wave", L, False, {
        "Spine": wave_keys(L, 1.5, 0, 0, 4),
        "Head": [{"time": 0, "value": 0}, {"time": 0.4, "value": -6}, {"time": 1.2, "value": -6},
                 {"time": L, "value": 0}],
        "RightArm_1": up,
        "RightArm_3": wave,
    }, 0.85, events=[
        {"time": 0.0, "method": "ResetMyAnimatorEventValues"},
        {"time": 0.02, "method": "ChangeRightHandSorting", "argument": 1},
        {"time": 1.5, "method": "ResetMyAnimatorEventValues"},
        {"time": 1.52, "method": "ChangeRightHandSorting", "argument": 0},
    ], comment="Hello! The right arm comes up in front of the character, waves and goes back behind.")


# ---------------------------------------------------------------------------------------------
# JSON written the way the scene files are: short things on one line.

WIDTH = 108


def dumps(x, indent, lead=0):
    """x as JSON at `indent`, its first line already `lead` characters further along."""
    flat = json.dumps(x, separators=(", ", ": "))
    if len(flat) + indent + lead <= WIDTH or not isinstance(x, (dict, list)):
        return flat
    pad = " " * (indent + 2)
    if isinstance(x, list):
        if all(not isinstance(v, dict) and not (isinstance(v, list) and any(isinstance(e, dict) for e in v))
               for v in x):
            # Pack scalars (or small lists) onto as few lines as fit.
            lines, cur = [], ""
            for v in x:
                s = json.dumps(v, separators=(", ", ": "))
                if cur and len(pad) + len(cur) + len(s) + 2 > WIDTH:
                    lines.append(cur.rstrip().rstrip(","))
                    cur = ""
                cur += s + ", "
            lines.append(cur.rstrip().rstrip(","))
            return "[\n" + ",\n".join(pad + ln for ln in lines) + "\n" + " " * indent + "]"
        return "[\n" + ",\n".join(pad + dumps(v, indent + 2) for v in x) + "\n" + " " * indent + "]"
    items = []
    for k, v in x.items():
        key = json.dumps(k) + ": "
        items.append(pad + key + dumps(v, indent + 2, len(key)))
    return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"


def block(objs, indent, first_comment):
    text = " " * indent + f"// {first_comment}\n"
    text += ",\n".join(" " * indent + dumps(o, indent) for o in objs)
    return text


# ---------------------------------------------------------------------------------------------
# The scene file

PANEL_BEGIN = "// The character panel (written by tools/characters/make.py)."
PANEL_END = "// End of the character panel."
CAST_BEGIN = "// The dressing corner and the stool (written by tools/characters/make.py)."
CAST_END = "// End of the dressing corner."
SNACKS = ["Ice Cream", "Ice Cream 2", "Ice Cream 3", "Lollipop", "Cupcake", "Popcorn", "Apple", "Banana",
          "Juice Box"]
HAND_MARK = "// Into the characters' hands:"


def replace_between(text, begin, end, new):
    a = text.index(begin)
    line_start = text.rindex("\n", 0, a) + 1
    b = text.index(end, a) + len(end)
    return text[:line_start] + new + text[b:]


SEATS_BEGIN = "// Where characters sit (written by tools/characters/make.py)."
SEATS_END = "// End of the seats."
BADGE = """    // A corner of the screen that belongs to the UI: touches that start on it are not the scene's.
    { "name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [1920, 1080]}],
      "children": [
        { "name": "Corner Badge", "position": [-880, 460],
          "components": [
            {"type": "UiRect", "size": [120, 120]},
            {"type": "Image", "sprite": "balloon_yellow", "color": [1, 1, 1, 1]} ] } ] },"""
BUTTON = """    // The scene's own UI: the button that slides the character panel up and down.
    { "name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [1920, 1080]}],
      "children": [
        { "name": "Character Button", "position": [%d, %d],
          "components": [
            {"type": "UiRect", "size": [%d, %d]},
            {"type": "Image", "sprite": "character_button", "color": [1, 1, 1, 1]},
            {"type": "Button"} ] } ] },"""


def insert_seat(text, owner, seat):
    """Puts `seat` last among the children of the top-level object `owner`, between markers so
    that a later run replaces it."""
    new = block([seat], 8, SEATS_BEGIN[3:]) + "\n        " + SEATS_END
    at = text.index(f'"name": "{owner}"')
    close = text.index("\n      ]\n    }", at)
    if SEATS_BEGIN in text[at:close]:
        a = text.index(SEATS_BEGIN, at)
        line_start = text.rindex("\n", 0, a) + 1
        b = text.index(SEATS_END, a) + len(SEATS_END)
        return text[:line_start] + new + text[b:]
    return text[:close] + ",\n" + new + text[close:]


def bench_seat():
    return seat_area("Sitting", [0, 0.05], [4.0, 2.6], [0, 0.5], [[-1.25, 0], [0, 0], [1.25, 0]],
                     "@/Bench#SpriteRenderer", "@/Bench/Sitting")


def fountain_seat():
    s = seat_area("Rim", [0, -0.48], [3.9, 2.2], [0, 0.5], [[-1.3, 0], [1.3, 0]], None, "@/Fountain/Rim")
    area = s["components"][1]
    del area["objectForReference_SP"]
    # In front of the water and its spray, whichever way they are drawn.
    area["isManualMode"] = True
    area["sortingOrderOfPlacingObject"] = 910
    return s


LINES_BEGIN = "// Where clothes and shoes lie (written by tools/characters/make.py)."
LINES_END = "// End of where clothes and shoes lie."
LAWN_LINE, PATH_LINE = -1.45, -4.85
SPOT_SPACING = 1.2
# Over the fountain and the bench a seated character sits between the two floors: the lawn's
# spots there stand back, so that what a sitter gives up falls to the path at its feet, while a
# character standing on the lawn above (the queue, the stool) still drops it on the lawn.
SITTERS_X = (-2.6, 6.9)
LAWN_BACK = 3.45


def lying_spots():
    """Ground-tagged spots along the line of each floor where a cloth or a pair of shoes lies:
    one falls in y only, to the nearest spot, so a dense row keeps it beside where it was let go."""
    spots = []
    n = int(28.2 / SPOT_SPACING)
    for k in range(-n, n + 1):
        x = round(k * SPOT_SPACING, 3)
        back = LAWN_BACK if SITTERS_X[0] <= x <= SITTERS_X[1] else 0
        spots.append({"name": "Spot", "tag": "Ground", "position": [x, LAWN_LINE, back] if back else [x, LAWN_LINE]})
    for k in range(-n, n + 1):
        spots.append({"name": "Spot", "tag": "Ground", "position": [round(k * SPOT_SPACING, 3), PATH_LINE]})
    return {"name": "Lying Spots", "children": spots}


def insert_block(text, owner, obj, begin, end):
    """Puts `obj` last among the children of the top-level object `owner`, between markers so
    that a later run replaces it."""
    new = block([obj], 8, begin[3:]) + "\n        " + end
    at = text.index(f'"name": "{owner}"')
    close = text.index("\n      ]\n    }", at)
    if begin in text[at:close]:
        a = text.index(begin, at)
        line_start = text.rindex("\n", 0, a) + 1
        b = text.index(end, a) + len(end)
        return text[:line_start] + new + text[b:]
    return text[:close] + ",\n" + new + text[close:]


def write_scene(rigs):
    with open(SCENE) as f:
        text = f.read()
    button = BUTTON % (BUTTON_X, BUTTON_HIDDEN_Y, BUTTON_SIZE, BUTTON_SIZE)
    text = text.replace(BADGE, button)
    # Written again on every run: the button's place and size follow the settings above.
    # Only the button itself: the Canvas holds more of the scene's UI after it.
    head, tail = '{ "name": "Character Button",', '{"type": "Button"} ] }'
    if head in text:
        a = text.index(head)
        b = text.index(tail, a) + len(tail)
        text = text[:a] + button[button.index(head):button.rindex(tail) + len(tail)] + text[b:]
    text = insert_seat(text, "Bench", bench_seat())
    text = insert_seat(text, "Fountain", fountain_seat())
    text = insert_block(text, "Floors", lying_spots(), LINES_BEGIN, LINES_END)
    panel_text = block([panel(rigs)], 8, PANEL_BEGIN[3:]) + "\n        " + PANEL_END
    if PANEL_BEGIN in text:
        text = replace_between(text, PANEL_BEGIN, PANEL_END, panel_text)
    else:
        anchor = '{"type": "CameraController"}\n      ]'
        assert anchor in text
        text = text.replace(anchor, anchor + ',\n      "children": [\n' + panel_text + "\n      ]", 1)
    corner_text = block(dressing_corner(), 4, CAST_BEGIN[3:]) + "\n    " + CAST_END
    if CAST_BEGIN in text:
        text = replace_between(text, CAST_BEGIN, CAST_END, corner_text)
    else:
        end = text.rindex("]")
        last = text.rindex("}", 0, end)
        text = text[:last + 1] + ",\n" + corner_text + "\n  " + text[end:]
    # Snacks can be put into the characters' hands.
    hands = []
    for r in rigs:
        hands += [r.hand_ref(-1)[2:], r.hand_ref(1)[2:]]
    for snack in SNACKS:
        at = text.index(f'"name": "{snack}"')
        a = text.index('"arrayOfAreasToCollideWith": [', at)
        b = re.compile(r"\n\s*\]").search(text, a).start()
        body = text[a:b]
        if HAND_MARK in body:
            body = body[:body.index(HAND_MARK)].rstrip().rstrip(",")
        indent = " " * (len(body.split("\n")[1]) - len(body.split("\n")[1].lstrip()))
        body = body.rstrip()
        extra = f",\n{indent}{HAND_MARK}\n" + ",\n".join(f'{indent}"@/{h}"' for h in hands)
        text = text[:a] + body + extra + text[b:]
    with open(SCENE, "w") as f:
        f.write(text)


def scene_seats(text):
    """The drop areas of a scene that play a clip on what lands there (seats, a queue): the
    places its characters take."""
    sys.path.insert(0, os.path.join(ROOT, "tools", "scenes"))
    import saver_lists  # noqa: E402

    nodes = []
    saver_lists.walk(json.loads(saver_lists.strip_comments(text))["objects"], "", None, nodes)
    seats = []
    for n in nodes:
        for c in n["obj"].get("components", []):
            if c.get("type") == "PlacingObjectData" and c.get("clipToPlay"):
                seats.append(f"@/{n['path']}")
    return seats


def write_panel_into(scene, rigs):
    """The cast's panel under the "Main Camera" of another pretend-play scene (its Canvas
    carries the "Character Button" as "Main Scene"'s does); its characters take that scene's
    seats."""
    with open(scene) as f:
        text = f.read()
    seats = scene_seats(text)
    rigs = [Rig(r.c, r.path, seats) for r in rigs]
    panel_text = block([panel(rigs)], 8, PANEL_BEGIN[3:]) + "\n        " + PANEL_END
    if PANEL_BEGIN in text:
        text = replace_between(text, PANEL_BEGIN, PANEL_END, panel_text)
    else:
        anchor = '{"type": "CameraController"}\n      ]'
        assert anchor in text, f"{scene}: no Main Camera with a CameraController to hold the panel"
        text = text.replace(anchor, anchor + ',\n      "children": [\n' + panel_text + "\n      ]", 1)
    with open(scene, "w") as f:
        f.write(text)


def main():
    rigs = [Rig(c, f"{PANEL_PATH}/Point[{k}]/{c['name']}") for k, c in enumerate(CAST)]
    if "--panel-into" in sys.argv:
        write_panel_into(sys.argv[sys.argv.index("--panel-into") + 1], rigs)
        return
    make_art()
    write_sprites()
    make_clips()
    write_scene(rigs)


if __name__ == "__main__":
    main()
