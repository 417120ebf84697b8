#!/usr/bin/env python3
"""Writes content/scenes/AvoidBomb.json: the ball hopping over platforms and bombs.

Run from the repository's root. The track: a start pad, 18 platforms 2.6 apart (the controller
draws their heights), a bomb on every third one from the fourth, so a big hop clears it; the
sky tiled along the whole track; the progress bar on the camera. On the canvas the two jump
buttons come first (the game hides children 0 and 1); then tools/scenes/minigame_ui.py writes
the wallet, the start popup, the win and fail panels and, on the camera, the confetti.
"""

import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from coin_ui import obj, button  # noqa: E402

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
         "levelWinParticles": [f"@/Main Camera/Celebration/Confetti {i}#ParticleSystem"
                               for i in range(3)]},
    ], kids)


def camera():
    return {"name": "Main Camera", "tag": "MainCamera", "position": [CAMERA_X, 0, -10],
            "components": [
                {"type": "Camera", "orthographicSize": 5.4, "background": [0.5, 0.82, 1, 1]},
                {"type": "AspectRatioMiniGame", "cam": "@/Main Camera"}],
            "children": [
                # Child 0's child 0 is the bar the platforms grow; it rides with the view, right
                # of the wallet.
                obj("Progress", [1.8, 4.5, 10], [sprite("bomb_bar_frame", 50)], [
                    obj("Fill", [-2.695, 0], [sprite("bomb_bar_fill", 51, drawMode="Sliced",
                                                     size=[0.02, 0.42])]),
                    obj("Goal", [3.2, 0], [sprite("bomb_trophy", 52)], scale=[0.3, 0.3, 1]),
                ]),
            ]}


def canvas():
    return obj("Canvas", None, [{"type": "Canvas", "referenceResolution": [1920, 1080]}], [
        button("Single Jump", "bomb_jump_small", [-690, -330], 260, CONTROLLER, "singleJump",
               interactable=False),
        button("Double Jump", "bomb_jump_big", [690, -330], 300, CONTROLLER, "doubleJump",
               interactable=False),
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
             "itemdrop1": "place", "cardflip": "whoosh", "jump": "bomb_jump",
             "blast": "bomb_blast"}],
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
    ui = os.path.join(os.path.dirname(os.path.abspath(__file__)), "minigame_ui.py")
    return subprocess.call([
        sys.executable, ui, SCENE, "--game", "bomb", "--picture", "bomb_icon",
        "--play", CONTROLLER, "StartGamePlay",
        "--continue", WIN_BUTTONS, "next12", "--home", WIN_BUTTONS, "LoadMain",
        "--fail-home", CONTROLLER, "LoadMain", "--retry", CONTROLLER, "Retry",
        "--confetti-under", "Main Camera"])


if __name__ == "__main__":
    sys.exit(main())
