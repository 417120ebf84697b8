#!/usr/bin/env python3
"""Writes content/scenes/AvoidBomb.json: the ball hopping over platforms and bombs.

Run from the repository's root. The track: a start pad, 18 platforms 2.6 apart (the controller
draws their heights), a bomb on every third one from the fourth, so a big hop clears it; the
sky tiled along the whole track; the progress bar on the camera. On the canvas the two jump
buttons come first (the game hides children 0 and 1), then the wallet and the panels.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import coin_ui  # noqa: E402
from coin_ui import obj, picture, button  # noqa: E402

SCENE = "content/scenes/AvoidBomb.json"
CONTROLLER = "@/Controller"
WIN_BUTTONS = "@/Platforms/Platform 0"

CAMERA_X = 24.82
PAD_X = 22.0
FIRST_X = 24.6
SPACING = 2.6
PLATFORMS = 18
BOMBS = {3, 6, 9, 12, 15}
# Tuned so that a small hop reaches the next platform and a big one the one after, whatever
# the two heights, and the big one clears a bomb in between.
SINGLE = (2.1, 6.25)
DOUBLE = (3.4, 7.75)
INCREMENT = 0.01  # camera advance per frame: 0.6 units a second at 60 frames
FRICTION = 3.0


def sprite(name, order, **extra):
    c = {"type": "SpriteRenderer", "sprite": name, "sortingOrder": order}
    c.update(extra)
    return c


def platform(k):
    x = round(FIRST_X + SPACING * k, 3)
    kids = []
    if k in BOMBS:
        kids.append(obj("Bomb", [0, 0.4], [
            sprite("bomb_bomb", 3),
            {"type": "BoxCollider", "isTrigger": True, "size": [0.5, 0.5], "offset": [0, 0.15]},
            {"type": "BombTrigger"},
        ], [obj("Blast", [0, 0.3], [sprite("bomb_blast", 20)], active=False, scale=[1.4, 1.4, 1])]))
    return obj(f"Platform {k}", [x, -1.1], [
        sprite("bomb_platform", 0),
        {"type": "BoxCollider", "size": [2.0, 0.4], "friction": FRICTION},
        {"type": "Platforms", "camera": "@/Main Camera", "next": "@/Canvas/Win Panel",
         "canvas": "@/Canvas",
         "levelWinParticles": [f"@/Main Camera/Confetti {i}#ParticleSystem" for i in range(3)]},
    ], kids)


def confetti(i, position, colour):
    return obj(f"Confetti {i}", position, [{
        "type": "ParticleSystem", "duration": 1, "loop": False, "playOnAwake": False, "rate": 0,
        "burst": 40, "lifetime": 1.6, "startSpeed": 4.5, "spread": 70, "radius": 0.3,
        "startSize": 0.35, "endSize": 0.2, "startColor": colour, "endColor": [1, 1, 1, 0],
        "gravity": 4, "maxParticles": 80, "sprite": "sparkle_star", "sortingOrder": 200}])


def camera():
    return {"name": "Main Camera", "tag": "MainCamera", "position": [CAMERA_X, 0, -10],
            "components": [
                {"type": "Camera", "orthographicSize": 5.4, "background": [0.5, 0.82, 1, 1]},
                {"type": "AspectRatioMiniGame", "cam": "@/Main Camera"}],
            "children": [
                # Child 0's child 0 is the bar the platforms grow; it rides with the view.
                obj("Progress", [0, 4.5, 10], [sprite("bomb_bar_frame", 50)], [
                    obj("Fill", [-2.695, 0], [sprite("bomb_bar_fill", 51, drawMode="Sliced",
                                                     size=[0.02, 0.42])]),
                    obj("Goal", [3.2, 0], [sprite("bomb_trophy", 52)], scale=[0.3, 0.3, 1]),
                ]),
                confetti(0, [-4.5, -3, 10], [1, 0.4, 0.6, 1]),
                confetti(1, [4.5, -3, 10], [0.4, 0.8, 1, 1]),
                confetti(2, [0, -3.5, 10], [1, 0.85, 0.25, 1]),
            ]}


def panel(name, pictures, buttons, with_veil=True):
    # The win panel has no veil, so that the confetti over the play field shows around it.
    kids = ([coin_ui.veil()] if with_veil else []) + [
        picture("Card", "coin_popup", None, 900, 620)] + pictures + buttons
    return obj(name, None, children=kids, active=False)


def wallet():
    w = coin_ui.wallet()
    w["position"] = [-720, 440]  # clear of the bar, which rides the camera at the top
    return w


def canvas():
    return obj("Canvas", None, [{"type": "Canvas", "referenceResolution": [1920, 1080]}], [
        button("Single Jump", "bomb_jump_small", [-690, -330], 260, CONTROLLER, "singleJump",
               interactable=False),
        button("Double Jump", "bomb_jump_big", [690, -330], 300, CONTROLLER, "doubleJump",
               interactable=False),
        wallet(),
        panel("Start Popup", [picture("Picture", "bomb_icon", [0, 90], 480, 360)],
              [button("Play", "play_button", [0, -200], 220, CONTROLLER, "StartGamePlay")]),
        panel("Win Panel", [picture("Trophy", "bomb_trophy", [0, 90], 340, 340)],
              [button("Home", "home_button", [-170, -205], 190, WIN_BUTTONS, "LoadMain"),
               button("Continue", "arrow_next", [170, -205], 190, WIN_BUTTONS, "next12")],
              with_veil=False),
        panel("Fail Panel", [picture("Poof", "bomb_blast", [0, 90], 330, 330)],
              [button("Home", "home_button", [-170, -205], 190, CONTROLLER, "LoadMain"),
               button("Retry", "bomb_retry", [170, -205], 190, CONTROLLER, "Retry")]),
    ])


def scene():
    objects = [
        camera(),
        {"name": "Ads", "components": [{"type": "MobAdsNetwork"}, {"type": "appopen"}]},
        {"name": "Analytics", "components": [{"type": "CustumAnalytics"}]},
        # Also the celebration's timer: it stays at x 0.
        {"name": "Sounds", "components": [
            {"type": "SoundManager", "effectSource": "@/Sounds/Effects",
             "loopSource": "@/Sounds/Loop", "buttonClick": "tap", "hitPSEffect": "pop",
             "arrayOfCheerUps": ["sparkle", "coin"]},
            {"type": "Soundsss", "sound1": "tap", "sound2": "whoosh", "sound3": "pop",
             "sound4": "pop", "joy": "sparkle"},
            {"type": "AudioSounds", "button1": "tap", "matchcard": "coin", "itemdrop": "drop",
             "itemdrop1": "place", "cardflip": "whoosh", "jump": "balloon_squeak",
             "blast": "pop"}],
         "children": [
             {"name": "Effects", "components": [{"type": "AudioSource", "playOnStart": False,
                                                 "volume": 0.8}]},
             {"name": "Loop", "components": [{"type": "AudioSource", "playOnStart": False,
                                              "loop": True, "volume": 0.5}]}]},
        obj("Sky", [48.75, 0, 20], [sprite("bomb_sky", -100, drawMode="Tiled",
                                          size=[72, 10.8])]),
        obj("Clouds", None, children=[
            obj(f"Cloud {k}", [18 + 6.5 * k, 2.4 + (1.1 if k % 2 else 0), 15],
                [sprite("cloud", -90)], scale=[0.8, 0.8, 1]) for k in range(10)]),
        obj("Start Pad", [PAD_X, -1.1], [
            sprite("bomb_platform", 0),
            {"type": "BoxCollider", "size": [2.0, 0.4], "friction": FRICTION}]),
        obj("ball", [PAD_X, -0.5], [
            sprite("bomb_ball", 5),
            {"type": "RigidBody", "fixedRotation": True},
            {"type": "CircleCollider", "radius": 0.3, "friction": FRICTION}]),
        obj("Platforms", None, children=[platform(k) for k in range(PLATFORMS)]),
        canvas(),
        obj("Controller", None, [{
            "type": "BallJump", "ball": "@/ball",
            "singleJumpX": SINGLE[0], "singleJumpY": SINGLE[1],
            "doubleJumpX": DOUBLE[0], "doubleJumpY": DOUBLE[1],
            "platforms": [f"@/Platforms/Platform {k}" for k in range(PLATFORMS)],
            "camera": "@/Main Camera", "difficultyIncrement": INCREMENT,
            "popUp": "@/Canvas/Start Popup", "failPanel": "@/Canvas/Fail Panel",
            "jumpBtns": ["@/Canvas/Single Jump#Button", "@/Canvas/Double Jump#Button"]}]),
    ]
    return {"objects": objects}


def main():
    text = "// Avoid the bomb (written by tools/scenes/avoidbomb.py): hop from platform to " \
           "platform, over the bombs.\n" + json.dumps(scene(), indent=1) + "\n"
    with open(SCENE, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
