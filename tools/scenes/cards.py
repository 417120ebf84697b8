#!/usr/bin/env python3
"""Writes the match-card scene, content/scenes/MatchCard.json. Run from the repository's root:

    python3 tools/scenes/cards.py

A wooden table under a tent roof with fourteen face-down cards in two rows of seven, seven
pairs of pictures (cat, dog, duck, apple, banana, ball, teddy), the timer bar with its clock,
the scene's sounds, ads and analytics; then the shared mini-game UI (tools/scenes/minigame_ui.py)
with its buttons bound to the first card: play StartGamePlay, continue and home play12, retry
Retry. A card is "Card N" (a box collider, its back drawn in front at order 2, the Check) with
"Face" (order 0) and its "Picture" (order 1) below; "Table" deals the cards onto the points.
"""

import json
import os
import subprocess
import sys

SCENE = "content/scenes/MatchCard.json"
PICTURES = ["cat", "dog", "duck", "apple", "banana", "ball", "teddy"]
CARDS = 2 * len(PICTURES)
COLUMNS = [round(-6.3 + 2.1 * i, 2) for i in range(7)]
ROWS = [1.25, -1.55]
POINTS = [(x, y) for y in ROWS for x in COLUMNS]
CARD_SIZE = [1.6, 2.1]
BAR_LENGTH = 5.39
BAR_LEFT = 0.9
BAR_Y = 4.32
FIRST = "@/Table/Card 0"


def card(i):
    x, y = POINTS[i]
    return {
        "name": f"Card {i}",
        "position": [x, y],
        "components": [
            {"type": "SpriteRenderer", "sprite": "cards_back", "sortingOrder": 2},
            {"type": "BoxCollider", "size": CARD_SIZE},
            {
                "type": "Check",
                "gameobjects": [f"@/Table/Card {k}" for k in range(CARDS)],
                "fillBar": "@/Timer/Fill#SpriteRenderer",
                "popUp": "@/Canvas/Start Popup",
                "failPopup": "@/Canvas/Fail Panel",
                "nextButton": "@/Canvas/Win Panel",
                "winParticles": [f"@/Celebration/Confetti {k}#ParticleSystem" for k in range(3)],
            },
        ],
        "children": [{
            "name": "Face",
            "components": [{"type": "SpriteRenderer", "sprite": "cards_face", "sortingOrder": 0}],
            "children": [{
                "name": "Picture",
                "components": [{"type": "SpriteRenderer", "sprite": f"cards_{PICTURES[i // 2]}",
                                "sortingOrder": 1}],
            }],
        }],
    }


def scene():
    sounds = {
        "name": "Sounds",
        "components": [
            {"type": "SoundManager", "effectSource": "@/Sounds/Effects",
             "loopSource": "@/Sounds/Loop", "buttonClick": "tap", "hitPSEffect": "pop",
             "arrayOfCheerUps": ["sparkle", "coin"]},
            {"type": "Soundsss", "sound1": "tap", "sound2": "whoosh", "sound3": "door_open",
             "sound4": "pop", "joy": "music_park"},
            {"type": "AudioSounds", "button1": "tap", "matchcard": "cards_match",
             "fountain": "shower_loop", "itemdrop": "drop", "itemdrop1": "place",
             "cardflip": "cards_flip", "jump": "splash", "blast": "pop",
             "objectchange1": "sparkle", "objectchange2": "switch_click",
             "objectchange3": "lamp_on"},
        ],
        "children": [
            {"name": "Effects", "components": [{"type": "AudioSource", "playOnStart": False,
                                                "volume": 0.8}]},
            {"name": "Loop", "components": [{"type": "AudioSource", "playOnStart": False,
                                             "loop": True, "volume": 0.5}]},
        ],
    }
    timer = {
        "name": "Timer",
        "position": [BAR_LEFT, BAR_Y],
        "children": [
            {"name": "Frame", "position": [BAR_LENGTH / 2, 0],
             "components": [{"type": "SpriteRenderer", "sprite": "minigame_bar_frame",
                             "drawMode": "Sliced", "size": [BAR_LENGTH + 0.24, 0.76],
                             "sortingOrder": 20}]},
            # Its width is the time left, shrinking toward the clock.
            {"name": "Fill", "position": [0, 0],
             "components": [{"type": "SpriteRenderer", "sprite": "minigame_bar_fill_side",
                             "drawMode": "Sliced", "size": [BAR_LENGTH, 0.52],
                             "sortingOrder": 21}]},
            {"name": "Clock", "position": [-0.55, 0.02],
             "components": [{"type": "SpriteRenderer", "sprite": "cards_clock",
                             "sortingOrder": 22}]},
        ],
    }
    table = {
        "name": "Table",
        "components": [{
            "type": "RandomizePosition",
            "toys": [f"@/Table/Card {k}" for k in range(CARDS)],
            "positionX": [x for x, _ in POINTS],
            "positionY": [y for _, y in POINTS],
        }],
        "children": [card(i) for i in range(CARDS)],
    }
    return {"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographicSize": 5.4,
                         "background": [0.75, 0.9, 1, 1]},
                        {"type": "AspectRatioMiniGame", "cam": "@/Main Camera"}]},
        {"name": "Background", "components": [{"type": "SpriteRenderer", "sprite": "cards_table",
                                                "sortingOrder": -100}]},
        table,
        timer,
        sounds,
        {"name": "Ads", "components": [{"type": "MobAdsNetwork"}, {"type": "appopen"}]},
        {"name": "Analytics", "components": [{"type": "CustumAnalytics"}]},
        {"name": "Canvas",
         "components": [{"type": "Canvas", "referenceResolution": [1920, 1080],
                         "match": "Height"}],
         # The game's own UI is its table; the shared panels come after this group.
         "children": [{"name": "Game UI"}]},
    ]}


def main():
    text = "// The match-card game (written by tools/scenes/cards.py): turn two cards, keep the pairs.\n"
    text += json.dumps(scene(), indent=2) + "\n"
    with open(SCENE, "w", encoding="utf-8") as f:
        f.write(text)
    here = os.path.dirname(os.path.abspath(__file__))
    subprocess.run([sys.executable, os.path.join(here, "minigame_ui.py"), SCENE, "--game", "cards",
                    "--play", FIRST, "StartGamePlay", "--continue", FIRST, "play12",
                    "--home", FIRST, "play12", "--retry", FIRST, "Retry"], check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
