#!/usr/bin/env python3
"""Writes the "Hit & Win" scene, the square of the stalls. Run from the repository's root:

    python3 tools/scenes/balltoss.py

The square holds the hammer-hit stall's entry (100 coins, two won games; padlock and price on
the canvas, as the rides menu has them) and the ball-toss stall: six cans stacked on a stand,
four balls on a ramp, the prize shelf "Toys" with eight toys tipped over, the stars, and the
restart and forward buttons, hidden until the game ends. coin_ui.py then writes the coin UI.
World units are the screen's at 100 pixels each; the view is 10.8 high and does not pan.
"""

import json
import subprocess
import sys

PATH = "content/scenes/Hit & Win.json"

CANS = ["can 1", "can 1 (1)", "can 1 (2)", "can 1 (3)", "can 1 (4)", "can 1 (5)"]
CAN_SPRITES = ["balltoss_can_red", "balltoss_can_blue", "balltoss_can_yellow"]
CAN_SIZE = [0.56, 0.76]
SHELF_TOP = -2.0
# A pyramid on the stand, bottom row first; a hair apart so that nothing starts overlapping.
ROWS = [[3.88, 4.5, 5.12], [4.19, 4.81], [4.5]]
# On the ramp, each lower and further right, so that a throw up and to the right clears the rest.
BALLS = [[-1.6, -3.2], [-2.3, -2.7], [-3.0, -2.2], [-3.7, -1.7]]
# The swipe lasts a frame or more and its force one physics step (0.02 s): this turns a swipe
# of some 12 units a second into a throw of about 10.
THROW_FORCE = 40.0
# The prize toys: sprite, pixel height, pivot height (from the bottom), tilt in degrees.
TOYS = [("teddy_bear", 170, 0.5, -28), ("toy_car", 100, 0.5, 22), ("pool_duck", 130, 0.2, -18),
        ("star_balloon", 150, 0.06, 26), ("beach_ball", 124, 0.5, -24),
        ("flamingo_float", 136, 0.5, 18), ("swim_ring", 120, 0.5, -22), ("ball", 120, 0.5, 28)]
TOY_SHELF = 1.2
TOY_SCALE = 0.55
INK = [0.294, 0.18, 0.224, 1]


def sprite(name, order):
    return {"type": "SpriteRenderer", "sprite": name, "sortingOrder": order}


def cans():
    out, k = [], 0
    y = SHELF_TOP + CAN_SIZE[1] / 2 + 0.01
    for row in ROWS:
        for x in row:
            out.append({
                "name": CANS[k],
                "position": [x, round(y, 3)],
                "components": [
                    sprite(CAN_SPRITES[k % 3], 20),
                    {"type": "BoxCollider", "size": CAN_SIZE, "friction": 0.5},
                    {"type": "RigidBody", "mass": 0.6}
                ]
            })
            k += 1
        y += CAN_SIZE[1] + 0.01
    return out


def balls():
    return [{
        "name": f"Ball {k + 1}",
        "position": at,
        "components": [
            sprite("balltoss_ball", 30),
            {"type": "CircleCollider", "radius": 0.29, "friction": 0.4},
            {"type": "TestBallDrag", "throwForse": THROW_FORCE}
        ]
    } for k, at in enumerate(BALLS)]


def toys():
    out = []
    for k, (name, height, pivot, tilt) in enumerate(TOYS):
        y = TOY_SHELF + pivot * height / 100 * TOY_SCALE
        out.append({
            "name": f"Toy {k + 1}",
            "position": [round(0.75 + 0.88 * k, 3), round(y, 3)],
            "rotation": tilt,
            "scale": [TOY_SCALE, TOY_SCALE, 1],
            "components": [sprite(name, 15)]
        })
    return out


def end_button(name, picture, x):
    return {
        "name": name,
        "active": False,
        "position": [x, -0.4, -1],
        "components": [
            sprite(picture, 3000),
            {"type": "CircleCollider", "radius": 0.95},
            {"type": "HitAndWinNavigation"}
        ]
    }


def lock(name, position, price):
    return {
        "name": name,
        "position": position,
        "children": [
            {"name": "Padlock", "position": [0, 20], "components": [
                {"type": "UiRect", "size": [160, 194]},
                {"type": "Image", "sprite": "padlock", "raycastTarget": False}]},
            {"name": "Tag", "position": [0, -220], "components": [
                {"type": "UiRect", "size": [250, 88]},
                {"type": "Image", "sprite": "coins_panel", "raycastTarget": False}],
             "children": [
                {"name": "Coin", "position": [-78, 1], "components": [
                    {"type": "UiRect", "size": [74, 74]},
                    {"type": "Image", "sprite": "coin", "raycastTarget": False}]},
                {"name": "Price", "position": [30, -2], "components": [
                    {"type": "UiRect", "size": [150, 70]},
                    {"type": "Text", "text": str(price), "fontSize": 50, "color": INK}]}]}
        ]
    }


def scene():
    return {"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographicSize": 5.4,
                         "background": [0.55, 0.8, 0.95, 1]}],
         "children": [{"name": "Home Sign", "position": [8.55, 4.35, 10], "components": [
             sprite("home_sign", 3000), {"type": "BoxCollider", "size": [1.5, 1.5]},
             {"type": "GoBackMainScene"}]}]},
        {"name": "Ads", "components": [{"type": "MobAdsNetwork"}, {"type": "appopen"}]},
        {"name": "Analytics", "components": [{"type": "CustumAnalytics"}]},
        {"name": "Back Key", "components": [
            {"type": "BackButtonScript", "goToSceneName": "Main Scene"}]},
        {"name": "Sounds", "components": [
            {"type": "SoundManager", "effectSource": "@/Sounds/Effects",
             "loopSource": "@/Sounds/Loop", "buttonClick": "tap", "hitPSEffect": "pop",
             "arrayOfCheerUps": ["sparkle", "coin"]},
            {"type": "Soundsss", "sound1": "tap", "sound2": "whoosh",
             "sound3": "door_open", "sound4": "balltoss_clank", "joy": "music_park"}],
         "children": [
            {"name": "Effects", "components": [
                {"type": "AudioSource", "playOnStart": False, "volume": 0.8}]},
            {"name": "Loop", "components": [
                {"type": "AudioSource", "playOnStart": False, "loop": True, "volume": 0.5}]}]},
        {"name": "Background", "components": [sprite("balltoss_square", -1000)]},
        # What the cans and balls land on; cans knocked hard fly out of the stall and land
        # beyond the view, never piling up against a wall above the height of fallen cans.
        {"name": "Boards", "position": [0, -4.4], "components": [
            {"type": "BoxCollider", "size": [60, 0.4], "friction": 0.8}]},
        # The hammer-hit stall's entry: opens "Hammer Hit", or offers it for 100 coins.
        {"name": "HammerHit", "position": [-6.3, -0.9], "components": [
            sprite("balltoss_hammer_stall", 10),
            {"type": "BoxCollider", "size": [3.9, 5.3]},
            {"type": "HammerHitButton"},
            {"type": "UnlockingItems", "priceForUnlock": 100,
             "priceText": "@/Canvas/Locks/HammerHit/Tag/Price",
             "myColliders": ["@/HammerHit#BoxCollider"],
             "mySprites": ["@/HammerHit#SpriteRenderer"],
             "lockImage": "@/Canvas/Locks/HammerHit",
             "isItemUnlocked": False, "isUsingCollider": False}]},
        # The ball-toss stall.
        {"name": "Ball Toss", "components": [
            {"type": "Count", "reload": "@/Ball Toss/restart", "next": "@/Ball Toss/forward",
             "backBtn": "@/Main Camera/Home Sign", "startsPS": "@/Ball Toss/Stars"}],
         "children": [
            {"name": "Can Stand", "position": [4.5, SHELF_TOP], "components": [
                sprite("balltoss_can_shelf", 18),
                {"type": "BoxCollider", "size": [2.3, 0.22], "offset": [0, -0.11],
                 "friction": 0.6}]},
            {"name": "Cans", "children": cans()},
            {"name": "Balls", "children": balls()},
            {"name": "CLICKFORBALL", "position": [-1.3, -1.45], "children": [
                {"name": "Hand", "components": [
                    sprite("balltoss_hint", 40),
                    {"type": "SimpleAnimation", "clip": "BallTossHintNudge"}]}]},
            {"name": "Toys", "children": toys()},
            {"name": "Stars", "active": False, "position": [3.9, 1.4], "components": [
                {"type": "ParticleSystem", "sprite": "sparkle_star", "sortingOrder": 2500,
                 "rate": 30, "burst": 12, "lifetime": 1.4, "startSpeed": 3.0, "spread": 140,
                 "radius": 0.6, "startSize": 0.45, "endSize": 0.15, "gravity": 2.5,
                 "startColor": [1, 0.95, 0.5, 1], "endColor": [1, 0.6, 0.8, 0],
                 "maxParticles": 300}]},
            end_button("restart", "balltoss_restart", 2.4),
            end_button("forward", "balltoss_forward", 6.4)]},
        # The hammer-hit entry's padlock and price, hidden together when it is bought.
        {"name": "Canvas", "components": [
            {"type": "Canvas", "referenceResolution": [1920, 1080], "match": "Height"}],
         "children": [{"name": "Locks", "children": [lock("HammerHit", [-630, -60], 100)]}]},
    ]}


HEADER = """// The square of the stalls ("Hit & Win"), written by tools/scenes/balltoss.py: the hammer-hit
// stall's entry (100 coins) and the ball-toss stall, six cans to knock off their stand with four
// balls for a prize toy. The view does not pan; the canvas keeps the screen's height, so the
// entry's padlock and price sit on it on any screen.
"""


def main():
    text = json.dumps(scene(), indent=2)
    open(PATH, "w").write(HEADER + text + "\n")
    subprocess.run([sys.executable, "tools/scenes/coin_ui.py", PATH], check=True)


if __name__ == "__main__":
    main()
