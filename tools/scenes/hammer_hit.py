#!/usr/bin/env python3
"""Writes the hammer-hit stall's scene and its button clip. Run from the repository's root:

    python3 tools/scenes/hammer_hit.py

The spawner "Holes" stands at (-0.4, -3.0) scaled 2, so the eight places its code puts the two
targets at (in its own frame) land on the lawn board of the background. Every hole is a back
(behind the targets) and a front lip (over their lower half) around the face's place; the
bomb's picture has its pivot set off in the sprite manifest by the difference between the two
places, so that it too stands in the hole. Each target's hammer turns about its grip, right of
the target, and lands on its top at 19.5 degrees.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from ride_scene import ROOT, comp, obj, sprite, write  # noqa: E402

SCENE = os.path.join(ROOT, "content", "scenes", "Hammer Hit.json")
CLIPS = os.path.join(ROOT, "content", "clips")

SPAWNER = (-0.4, -3.0)
SPAWNER_SCALE = 2
# The face's place in each hole, in the spawner's frame (the code's table).
HOLES = [(-2.6, 0.53), (-0.02, 0.84), (-0.95, -0.34), (1.24, -0.29), (2.78, 0.65), (1.85, 1.78),
         (-0.33, 2.21), (-2.41, 1.71)]
BOMB_OFFSET = (0.34, 0.13)  # the bomb's place less the face's, about the same in every hole
HOLE_DROP = 0.2             # the hole's middle below the face's
GRIP = (0.886, 0.19)        # the face's hammer grip, from the face

# Drawing orders: holes behind, targets, lips over their bottoms, the hammer and effects over all.
HOLE_BACK, TARGET, HOLE_FRONT, HAMMER, EFFECT = 10, 20, 30, 40, 50
END_Y = 3.75


def end_button(name, picture, x, active=False):
    return obj(name, (x, END_Y), [
        {"type": "CircleCollider", "radius": 0.9},
        {"type": "HitAndWinNavigation"},
    ], [obj("Picture", components=[
        {"type": "SpriteRenderer", "sprite": picture, "sortingOrder": 3000},
        {"type": "SimpleAnimation", "clip": "HammerHitButtonPulse"}])], active=active)


def hammer(grip):
    return sprite("Hammer", "hammer_mallet", grip, HAMMER, active=False)


def targets():
    first = HOLES[0]
    face = sprite("happy", "hammer_face_happy", first, TARGET, components=[
        {"type": "CircleCollider", "radius": 0.45},
        {"type": "Trigger", "sad": "hammer_face_sad", "forward": "@/forward", "restart": "@/restart",
         "backBtn": "@/Back"}], children=[
        hammer(GRIP),
        sprite("Hit Effect", "hammer_bonk", (0, 0.45), EFFECT, active=False),
    ], note="Child 0: the face. Its hammer, then its bonk.")
    bx, by = first[0] + BOMB_OFFSET[0], first[1] + BOMB_OFFSET[1]
    bomb = sprite("Bomb", "hammer_bomb", (bx, by), TARGET, components=[
        {"type": "CircleCollider", "radius": 0.42, "offset": [-BOMB_OFFSET[0], -BOMB_OFFSET[1]]},
        {"type": "Trigger", "forward": "@/forward", "restart": "@/restart", "backBtn": "@/Back"}],
        children=[
        hammer((GRIP[0] - BOMB_OFFSET[0], GRIP[1] - BOMB_OFFSET[1])),
        obj("Spare", note="Child 1 of a target is the face's bonk; the bomb has none."),
        obj("Explosion", (-BOMB_OFFSET[0], -BOMB_OFFSET[1]), [
            {"type": "SpriteRenderer", "sprite": "hammer_poof", "sortingOrder": EFFECT},
            {"type": "AudioSource", "clip": "hammer_poof", "playOnStart": True, "volume": 0.9},
            {"type": "SimpleAnimation", "clip": "HammerHitPoof"},
            {"type": "ParticleSystem", "loop": False, "duration": 0.1, "rate": 0, "burst": 24,
             "lifetime": 0.9, "startSpeed": 2.4, "spread": 360, "radius": 0.2, "startSize": 0.3,
             "endSize": 0.05, "startColor": [1, 0.85, 0.3, 1], "endColor": [1, 0.5, 0.7, 0],
             "gravity": 1.5, "maxParticles": 40, "sprite": "sparkle_star", "sortingOrder": EFFECT + 1}],
            active=False),
    ], note="Child 1: the bomb. Its hammer, a spare child, then its pop.")
    holes = []
    for k, (x, y) in enumerate(HOLES):
        holes.append(obj(f"Hole {k + 1}", (x, y - HOLE_DROP), children=[
            sprite("Back", "hammer_hole_back", (0, 0), HOLE_BACK),
            sprite("Front", "hammer_hole_front", (0, 0), HOLE_FRONT)]))
    return [face, bomb, obj("Hole Art", children=holes)]


def poof_clip():
    text = ("// The bomb's pop swells, settles and shrinks away, leaving the hole empty.\n"
            + json.dumps({"name": "HammerHitPoof", "length": 0.9, "loop": False, "tracks": [
                {"path": "", "property": "scale", "keys": [
                    {"time": 0.0, "value": [0.4, 0.4]}, {"time": 0.15, "value": [1.15, 1.15]},
                    {"time": 0.3, "value": [1, 1]}, {"time": 0.6, "value": [1, 1]},
                    {"time": 0.9, "value": [0, 0]}]}]}) + "\n")
    with open(os.path.join(CLIPS, "HammerHitPoof.json"), "w", encoding="utf-8") as f:
        f.write(text)


def button_clip():
    text = ("// The stall's end buttons pulse gently once they show, so that they ask to be pressed.\n"
            + json.dumps({"name": "HammerHitButtonPulse", "length": 1.2, "loop": True, "tracks": [
                {"path": "", "property": "scale", "keys": [
                    {"time": 0.0, "value": [1, 1]}, {"time": 0.6, "value": [1.12, 1.12]},
                    {"time": 1.2, "value": [1, 1]}]}]}) + "\n")
    with open(os.path.join(CLIPS, "HammerHitButtonPulse.json"), "w", encoding="utf-8") as f:
        f.write(text)


def main():
    objects = [
        obj("Main Camera", (0, 0, -10), [
            {"type": "Camera", "orthographicSize": 5.4, "background": [0.66, 0.86, 0.96, 1]},
            {"type": "AspectRatio"}], tag="MainCamera"),
        obj("Ads", components=[{"type": "MobAdsNetwork"}, {"type": "appopen"}]),
        obj("Analytics", components=[{"type": "CustumAnalytics"}]),
        obj("Back Key", components=[{"type": "BackButtonScript", "goToSceneName": "Hit & Win"}],
            note="The device's back key goes back to the stalls."),
        obj("Sounds", components=[
            {"type": "SoundManager", "effectSource": "@/Sounds/Effects", "loopSource": "@/Sounds/Loop",
             "buttonClick": "tap", "hitPSEffect": "pop"},
            {"type": "Soundsss", "sound1": "tap", "sound2": "hammer_bonk", "sound3": "whoosh",
             "sound4": "pop", "joy": "music_park"},
        ], children=[
            obj("Effects", components=[{"type": "AudioSource", "playOnStart": False, "volume": 0.8}]),
            obj("Loop", components=[{"type": "AudioSource", "playOnStart": False, "loop": True,
                                     "volume": 0.5}]),
        ], note="The bonk is the shared sound2."),
        sprite("Background", "hammer_background", (0, 0), -1000),
        obj("Holes", SPAWNER, [comp("HammerHit")], targets(), scale=SPAWNER_SCALE,
            note="The spawner: its two targets first, then the holes' pictures."),
        obj("barbg", (-1.2, END_Y), [
            {"type": "SpriteRenderer", "sprite": "hammer_bar_frame", "sortingOrder": 2000},
            comp("BarCheck", a=0, PS="@/Confetti", restart="@/restart", forward="@/forward",
                 backBtn="@/Back")], [
            obj("Fill", (-3.05, 0), [{"type": "SpriteRenderer", "sprite": "hammer_bar_fill",
                                      "drawMode": "Sliced", "size": [0.1, 0.45],
                                      "sortingOrder": 2001}]),
            sprite("Star", "hammer_bar_star", (3.55, 0), 2002, scale=0.9),
        ], note="The score bar: its fill grows from the left as the faces are bonked."),
        obj("Confetti", (-1.2, 5.6), [
            {"type": "ParticleSystem", "rate": 60, "lifetime": 3.0, "startSpeed": 1.5, "spread": 140,
             "radius": 6, "startSize": 0.55, "endSize": 0.4, "startColor": [1, 0.85, 0.3, 1],
             "endColor": [1, 0.45, 0.7, 0.2], "gravity": 1.2, "maxParticles": 220,
             "sprite": "sparkle_star", "sortingOrder": 2500},
            {"type": "AudioSource", "clip": "hammer_win", "playOnStart": True, "volume": 0.9}],
            rotation=180, active=False, note="The win: stars falling over the stall, and a fanfare."),
        end_button("restart", "hammer_restart", 4.6),
        end_button("forward", "hammer_forward", 6.6),
        obj("Back", (-7.1, 4.3), [
            {"type": "CircleCollider", "radius": 0.75},
            {"type": "MiniGameSelection", "myIndex": 3, "miniGameAudioSource": "@/Sounds/Effects",
             "miniGameClick": "tap"}], [
            sprite("Picture", "hammer_back_button", (0, 0), 3000, scale=0.8)],
            note="Back to the stalls of the square, shown while playing."),
    ]
    write(SCENE, "The hammer-hit stall: faces pop up from eight holes; bonk five with the soft "
                 "hammer to win, but leave the bomb alone. Written by tools/scenes/hammer_hit.py.",
          objects)
    button_clip()
    poof_clip()


if __name__ == "__main__":
    main()
