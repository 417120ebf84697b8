#!/usr/bin/env python3
"""Writes the burger game's scene, content/scenes/BurgerGame.json, and then its shared mini-game
UI (tools/scenes/minigame_ui.py). Run from the repository's root:

    python3 tools/scenes/burger.py

The camera is centred over the play field (ingredients appear between x 22 and 27.5 at y 4)
and keeps the screen's shape: everything that matters sits inside the middle 4:3, so a tablet
sees it all too. The tray slides along the counter at y -2.69, the bar stands on the right,
the order card with the count still to catch on the left, and "Obj Destroyer" lies below the
view, wide enough for anything that falls past the tray.
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from coin_ui import dumps  # noqa: E402

SCENE = "content/scenes/BurgerGame.json"
CENTRE_X = 24.75
TRAY_Y = -2.69
INK = [0.294, 0.18, 0.224, 1]

HEADER = """\
// The burger game: ingredients fall one a second over the stand's hatch; the child slides the
// tray along the counter and builds the burger the order card asks for. Written by
// tools/scenes/burger.py (the UI block by tools/scenes/minigame_ui.py): change it there.
"""


def sprite(name, order, **more):
    c = {"type": "SpriteRenderer", "sprite": name, "sortingOrder": order}
    c.update(more)
    return c


def ingredient(name, picture, box_h=0.26):
    # A hidden template: Generate copies it, DestroyObjects clears a copy still falling at the end.
    return {
        "name": name, "active": False, "position": [CENTRE_X, 7, 0],
        "components": [
            sprite(picture, 0),
            {"type": "RigidBody", "gravityScale": 0.35, "fixedRotation": True},
            {"type": "BoxCollider", "size": [1.0, box_h], "friction": 0.8},
            {"type": "DestroyObjects"},
        ],
    }


def objects():
    return [
        {
            "name": "Main Camera", "tag": "MainCamera", "position": [CENTRE_X, 0, -10],
            "components": [
                {"type": "Camera", "orthographicSize": 5.4, "background": [0.62, 0.85, 0.96, 1]},
            ],
        },
        {"name": "Ads", "components": [{"type": "MobAdsNetwork"}, {"type": "appopen"}]},
        {"name": "Analytics", "components": [{"type": "CustumAnalytics"}]},
        {
            "name": "Music",
            "components": [
                {"type": "AudioSource", "clip": "music_menu", "loop": True, "volume": 0.4},
                {"type": "BGMusic"},
            ],
        },
        {
            "name": "Sounds",
            "components": [
                {"type": "SoundManager", "effectSource": "@/Sounds/Effects",
                 "loopSource": "@/Sounds/Loop", "buttonClick": "tap", "hitPSEffect": "pop",
                 "arrayOfCheerUps": ["sparkle", "coin"]},
                {"type": "Soundsss", "sound1": "tap", "sound2": "whoosh", "sound3": "pop",
                 "sound4": "sparkle", "joy": "music_menu"},
                {"type": "AudioSounds", "button1": "tap", "matchcard": "coin",
                 "fountain": "fountain_loop", "itemdrop": "drop", "itemdrop1": "burger_plop",
                 "cardflip": "whoosh", "jump": "pop", "blast": "pop", "objectchange1": "sparkle",
                 "objectchange2": "switch_click", "objectchange3": "lamp_on"},
            ],
            "children": [
                {"name": "Effects",
                 "components": [{"type": "AudioSource", "playOnStart": False, "volume": 0.8}]},
                {"name": "Loop",
                 "components": [{"type": "AudioSource", "playOnStart": False, "loop": True,
                                 "volume": 0.5}]},
            ],
        },
        {"name": "Background", "position": [CENTRE_X, 0, 0],
         "components": [sprite("burger_stand_bg", -1000)]},
        {
            # The bar's fill is child 1; it grows upward from the frame's foot.
            "name": "Bar", "position": [30.9, -0.3, 0],
            "children": [
                {"name": "Frame", "components": [
                    sprite("minigame_bar_frame", 100, drawMode="Sliced", size=[0.8, 6.0])]},
                {"name": "Fill", "position": [0, -2.85, 0], "components": [
                    sprite("minigame_bar_fill", 101, drawMode="Sliced", size=[0.52, 0.3])]},
                {"name": "Goal", "position": [0, 3.55, 0], "components": [sprite("burger_goal", 102)]},
            ],
        },
        {
            # Below the view, and wide: what misses the tray falls in here. Its object stays at
            # x 0 (the celebration moves it there), the trigger reaching over the field.
            "name": "Obj Destroyer", "position": [0, -7.5, 0],
            "components": [
                {"type": "BoxCollider", "size": [60, 1.5], "offset": [CENTRE_X, 0],
                 "isTrigger": True},
                {"type": "ObjDestroyer"},
            ],
        },
        {
            # The collider reaches down over the counter's edge, so that a small finger finds
            # the tray easily; only its top, which rises with the stack, catches.
            "name": "Tray", "position": [CENTRE_X, TRAY_Y, 0],
            "components": [
                sprite("burger_tray", -2),
                {"type": "BoxCollider", "size": [1.6, 1.15], "offset": [0, -0.175]},
                {"type": "BurgerDrag", "failPanel": "@/Canvas/Fail Panel",
                 "winPanel": "@/Canvas/Win Panel",
                 "winParticles": [f"@/Celebration/Confetti {k}#ParticleSystem" for k in range(3)],
                 "counter": "@/Canvas/Order Card/Count"},
            ],
            "children": [
                {"name": "Bottom Bun", "position": [0, 0.27, 0],
                 "components": [sprite("burger_bun_bottom", 0)]},
            ],
        },
        {
            "name": "Generate",
            "components": [{"type": "Generate", "cheese": "@/cheese", "cucumber": "@/cucumber",
                            "leaf": "@/leaf", "patty": "@/patty", "top": "@/top",
                            "popUp": "@/Canvas/Start Popup"}],
        },
        ingredient("cheese", "burger_cheese"),
        ingredient("cucumber", "burger_cucumber"),
        ingredient("leaf", "burger_leaf"),
        ingredient("patty", "burger_patty"),
        ingredient("top", "burger_bun_top"),
        {
            "name": "Canvas",
            "components": [{"type": "Canvas", "referenceResolution": [1920, 1080],
                            "match": "Height"}],
            "children": [
                {
                    # Pinned over the stand's menu board: the burger to build, and how many
                    # pieces are still to catch.
                    "name": "Order Card", "position": [-560, 70, 0],
                    "components": [{"type": "UiRect", "size": [300, 340]},
                                   {"type": "Image", "sprite": "burger_order_card",
                                    "raycastTarget": False}],
                    "children": [
                        {"name": "Count", "position": [0, -95, 0],
                         "components": [{"type": "UiRect", "size": [220, 110]},
                                        {"type": "Text", "text": "9", "fontSize": 96,
                                         "color": INK}]},
                    ],
                },
            ],
        },
    ]


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    os.chdir(root)
    with open(SCENE, "w", encoding="utf-8") as f:
        f.write(HEADER + dumps({"objects": objects()}, 0) + "\n")
    tray = "@/Tray"
    subprocess.run([sys.executable, "tools/scenes/minigame_ui.py", SCENE, "--game", "burger",
                    "--play", "@/Generate", "StartGamePlay",
                    "--continue", tray, "next12", "--home", tray, "LoadMain",
                    "--retry", tray, "Retry", "--confetti-at", str(CENTRE_X), "0",
                    # Up, right and smaller: the burger just built and the wallet's +50 stay in sight.
                    "--win-at", "300", "270", "0.62"], check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
