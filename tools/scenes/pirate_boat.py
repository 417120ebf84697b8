#!/usr/bin/env python3
"""Writes the pirate boat's scene and its two swing clips. Run from the repository's root:

    python3 tools/scenes/pirate_boat.py

Boarding view: the camera at (0, 0), the boat big on the deck at (0, 9.56) scale 0.9, four seats
on its benches, the gate beside it. Ride view: the camera at (0, 7.46), where the ride puts the
boat small under its A-frame at (0.174, 9.104) scale 0.33 and swings it. The frame and the
sparkles belong to the ride view only, so they sit under the object the ride shows at Start and
hides on the way back.
"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from ride_scene import (ROOT, camera, character_button, comp, finish, obj, rides_menu,  # noqa: E402
                        speed_controls, sprite, standing, write)

SCENE = os.path.join(ROOT, "content", "scenes", "Pirate Boat.json")
CLIPS = os.path.join(ROOT, "content", "clips")
BOARDING = (0, 9.56)
SEAT_X = [-2.75, -0.95, 0.95, 2.75]
SWING = 4.0  # seconds a swing there and back
REACH = 30.0  # degrees either side


def swing_clip(name, what):
    keys = []
    steps = 16
    for k in range(steps + 1):
        t = SWING * k / steps
        keys.append({"time": round(t, 3), "value": round(REACH * math.sin(2 * math.pi * k / steps), 3)})
    text = f"// {what}\n" + json.dumps({"name": name, "length": SWING, "loop": True, "tracks": [
        {"path": "", "property": "rotation", "keys": keys}]}, indent=1) + "\n"
    with open(os.path.join(CLIPS, f"{name}.json"), "w", encoding="utf-8") as f:
        f.write(text)


def holder(k, x):
    return obj(f"Holder {k}", (x, -12.3), [
        {"type": "BoxCollider", "isTrigger": True, "size": [1.7, 2.4], "offset": [0, 1.0]},
        {"type": "PlacingObjectData", "objectForReference_SP": "@/Boat#SpriteRenderer",
         "arrayOfPoints": [f"@/Boat/Holder {k}/Seat"], "clipToPlay": "Seated",
         "arrayOfObjectPlacedSounds": ["seat_plop"]},
    ], [obj("Seat", (0, 0.05))])


def main():
    swing_clip("PirateBoatSwing", "The boat swinging on its arms, from the middle out to each side.")
    swing_clip("PirateBoatFrontSwing", "The boat's near side, swinging with the boat beat for beat.")
    controller = {
        "speedBar": "@/Main Camera/Controls/Speed Bar/Knob#Transform",
        "pirateBoat": "@/Boat#Animator", "front": "@/Front#Animator",
        "back": "@/Main Camera/Back", "miniGameBtn": "@/Canvas/Games Button",
        "door": "@/Gate#DoorScripts", "PS": "@/Ride View",
    }
    objects = [
        camera([0.55, 0.8, 0.95, 1], [
            sprite("Back", "ride_back_button", (7.3, 4.3, 10), 3001, scale=0.6, components=[
                {"type": "CircleCollider", "radius": 1.0}, comp("GoBackRidesMenu")],
                note="The way back to the rides."),
            speed_controls("ControllerPirateBoat", controller),
        ]),
        *standing(rides_menu()),
        obj("Canvas", components=[{"type": "Canvas", "referenceResolution": [1920, 1080]}], children=[
            character_button(),
            obj("Gate Button", (0, 380), [
                {"type": "UiRect", "size": [200, 200]},
                {"type": "Image", "sprite": "door_go_button", "color": [1, 1, 1, 1]},
                {"type": "Button"}], active=False),
        ]),
        obj("Screen Fader", components=[{"type": "ScreenFader", "FadingTexture": "white",
                                         "FadingSpeed": 0.8}],
            note="Covers the screen while the ride changes the view."),
        sprite("Background", "pirate_background", (0, 3.73), -100,
               note="The deck below, the sea and the sky above: both views on one picture."),
        obj("Floors", children=[
            obj("Deck", (0, -2.7, 10), [{"type": "BoxCollider", "size": [19.2, 1.2], "offset": [0, -0.6]}],
                tag="Ground"),
        ], note="Where characters stand on the deck."),
        sprite("Boat", "pirate_boat", BOARDING, 100, [holder(k, x) for k, x in enumerate(SEAT_X)],
               scale=[0.9, 0.9, 1], components=[
                   {"type": "Animator", "clips": ["PirateBoatSwing"], "enabled": False}],
               note="The boat, its seats on the benches: riders sit on them and swing with it."),
        sprite("Front", "pirate_front", BOARDING, 200, scale=[0.9, 0.9, 1], components=[
            {"type": "Animator", "clips": ["PirateBoatFrontSwing"], "enabled": False}],
            note="The hull's near side, over the riders' legs."),
        obj("Ride View", (0.174, 9.104), [
            {"type": "ParticleSystem", "loop": True, "rate": 7, "lifetime": 1.6, "startSpeed": 0.5,
             "spread": 360, "radius": 2.5, "startSize": 0.45, "endSize": 0.1,
             "startColor": [1, 0.95, 0.6, 1], "endColor": [1, 1, 1, 0], "gravity": -0.1,
             "maxParticles": 40, "sprite": "ferris_sparkle", "sortingOrder": 250}],
            [sprite("Frame", "pirate_frame", (0, 0), 50)], active=False,
            note="The A-frame and its sparkles, shown for the ride."),
        sprite("Gate", "pirate_gate_frame", (6.2, -3.0), 250, [
            sprite("Closed", "pirate_gate_closed", (-1.6, 0.05), 251, components=[
                {"type": "BoxCollider", "size": [3.4, 2.0], "offset": [1.56, 0.9]}]),
            sprite("Open", "pirate_gate_open", (-1.6, 0.05), 251, [
                obj("Way", components=[{"type": "BoxCollider", "size": [2.4, 2.0], "offset": [1.9, 0.9]}])],
                active=False, components=[{"type": "BoxCollider", "size": [0.9, 2.0], "offset": [0.4, 0.9]}]),
        ], components=[{"type": "DoorScripts", "openDoor": ["@/Gate/Open#BoxCollider", "@/Gate/Open/Way#BoxCollider"],
                        "closeDoor": "@/Gate/Closed#BoxCollider", "nextButton": "@/Canvas/Gate Button#Button",
                        "nextSceneName": rides_menu(), "openingSound": "door_open",
                        "closingSound": "door_close"}], scale=0.78,
            note="The ride's gate: the ride locks it; a tap opens it and shows the way out."),
        sprite("BackButton (1)", "ride_back_button", (-5.6, 11.76), 3001, scale=0.6, components=[
            {"type": "CircleCollider", "radius": 1.0},
            comp("GoToHalfViewPirateBoat", character="@/Canvas/Character Button", back="@/Main Camera/Back",
                 pirateBoat="@/Boat#Animator", front="@/Front#Animator", PS="@/Ride View",
                 miniGameBtn="@/Canvas/Games Button")],
            note="Back to boarding, in the ride view's corner."),
    ]
    write(SCENE, "The pirate boat: seat the crew, pick a speed, and the boat swings out over the sea.",
          objects)
    finish(SCENE)


if __name__ == "__main__":
    main()
