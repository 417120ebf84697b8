#!/usr/bin/env python3
"""Writes the two turning rides, "Merrygo Round" and "Ferris Wheel", with their ride clips.
Run from the repository's root:

    python3 tools/scenes/turning_rides.py [--without-rides]

Each scene is written whole, then the character panel (tools/characters/make.py), the coin UI
(tools/scenes/coin_ui.py) and the saver's lists (tools/scenes/saver_lists.py) are written into
it. With --without-rides the speed-bar ride components (the buttons' controllers, the wheel's
boarding turns and its way back to boarding) are left out; the scene is still laid out and
playable as a place to seat characters.

Merry-go-round: "MerrygoRoundHorses" turns (its animator plays "MerryGoRoundTurn"); each of its
children "Horse 0..2" holds the horse figure (child 0, with its collider) and the saddle
"Sitting" whose point "Seat" is the ride's seat. The column's drawing order sits between the
horses in front (orders 100..700) and those shifted behind it (orders -900..-300).

Ferris wheel: "ferris-wheel" turns by a cabin a press in the boarding view; children 0..5 are
the cabins (picture lockers, each with its "Sitting" area and "Seat" point), child 6 the wheel's
picture. The ride view (camera at 9.78, 0) shows "Ride Wheel" turning against the sky.
"""

import json
import math
import os
import subprocess
import sys

ROOT = os.getcwd()
SCENES = os.path.join(ROOT, "content", "scenes")
CLIPS = os.path.join(ROOT, "content", "clips")
WITH_RIDES = "--without-rides" not in sys.argv

sys.path.insert(0, os.path.join(ROOT, "tools", "characters"))
from make import dumps  # noqa: E402

PANEL_BEGIN = "// The character panel (written by tools/characters/make.py)."
PANEL_END = "// End of the character panel."
SAVER_BEGIN = "// The scene's memory (written by tools/scenes/saver_lists.py)."
SAVER_END = "// End of the scene's memory."


def o(name, sprite=None, pos=None, order=0, children=(), scale=None, rot=None, comps=(), active=True):
    d = {"name": name}
    if not active:
        d["active"] = False
    if pos is not None:
        d["position"] = list(pos)
    if rot is not None:
        d["rotation"] = rot
    if scale is not None:
        d["scale"] = [scale, scale, 1] if not isinstance(scale, (list, tuple)) else list(scale)
    c = []
    if sprite:
        c.append({"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": order})
    c += list(comps)
    if c:
        d["components"] = c
    if children:
        d["children"] = list(children)
    return d


def on_layer(obj, layer):
    """Every picture and particle effect of obj and under it drawn on the sorting layer."""
    for c in obj.get("components", []):
        if c["type"] in ("SpriteRenderer", "ParticleSystem"):
            c["sortingLayer"] = layer
    for child in obj.get("children", []):
        on_layer(child, layer)
    return obj


def box(w, h, off=(0, 0), trigger=False):
    b = {"type": "BoxCollider", "size": [w, h]}
    if off != (0, 0):
        b["offset"] = list(off)
    if trigger:
        b["isTrigger"] = True
    return b


def r3(x):
    return round(x, 3)


# ---------------------------------------------------------------------------------------------
# What every ride scene has


def common(sounds_joy="music_park"):
    return [
        o("Ads", comps=[{"type": "MobAdsNetwork"}, {"type": "appopen"}]),
        o("Analytics", comps=[{"type": "CustumAnalytics"}]),
        o("Sounds", comps=[
            {"type": "SoundManager", "effectSource": "@/Sounds/Effects", "loopSource": "@/Sounds/Loop",
             "buttonClick": "tap", "hitPSEffect": "pop", "arrayOfCheerUps": ["sparkle", "coin"]},
            {"type": "Soundsss", "sound1": "tap", "sound2": "whoosh", "sound3": "door_open", "sound4": "pop",
             "joy": sounds_joy}],
          children=[o("Effects", comps=[{"type": "AudioSource", "playOnStart": False, "volume": 0.8}]),
                    o("Loop", comps=[{"type": "AudioSource", "playOnStart": False, "loop": True, "volume": 0.5}])]),
        o("Item Mover", comps=[{"type": "ItemMover", "interactableLayer": ["InteractableObject"], "TopYLimit": 0,
                                "BottomYLimit": -4.2, "minScaling": 0.85, "maxScaling": 1}]),
        o("Main Script", comps=[{"type": "MainScript", "bgTransform": "@/Background"}]),
        o("Feedback", children=[
            o("Held Shadow", comps=[{"type": "SpriteRenderer", "sprite": "soft_shadow", "color": [0.25, 0.15, 0.2, 0.45]},
                                    {"type": "HeldItemShadow"}]),
            o("Landing Puff", comps=[{"type": "ParticleSystem", "playOnAwake": False, "loop": False, "duration": 0.05,
                                      "rate": 0, "burst": 12, "lifetime": 0.5, "startSpeed": 1.8, "spread": 170,
                                      "radius": 0.25, "startSize": 0.35, "endSize": 0.9,
                                      "startColor": [1, 0.98, 0.92, 0.9], "endColor": [1, 0.96, 0.88, 0],
                                      "gravity": 0.6, "maxParticles": 30, "sprite": "soft_glow",
                                      "sortingOrder": 3100}, {"type": "LandingPuff"}])]),
        o("Back Key", comps=[{"type": "BackButtonScript", "goToSceneName": "Rides Menu"}]),
        o("Canvas", comps=[{"type": "Canvas", "referenceResolution": [1920, 1080]}], children=[
            o("Character Button", pos=(-900, 455), comps=[
                {"type": "UiRect", "size": [120, 120]},
                {"type": "Image", "sprite": "character_button", "color": [1, 1, 1, 1]}, {"type": "Button"}])]),
    ]


def controls(cls, extra):
    """The speed bar and the four ride buttons, on the camera so that they stay in view."""
    y = -4.45

    def button(name, sprite, x, scale, settings):
        comps = [{"type": "CircleCollider", "radius": 1.0}]
        if WITH_RIDES:
            comps.append(dict({"type": cls}, **settings))
        return o(name, sprite, (x, y, 10), CONTROLS_ORDER, scale=scale, comps=comps)

    bar = {"speedBar": "@/Main Camera/Speed Bar/Knob"}
    return [
        o("Speed Bar", "ride_speed_bar", (-5.2, y, 10), CONTROLS_ORDER,
          [o("Knob", "ride_speed_knob", (0, 0), CONTROLS_ORDER + 1)], scale=4),
        o("Slow", "ride_speed_slow", (-7.4, y + 0.95, 10), CONTROLS_ORDER, scale=0.5),
        o("Fast", "ride_speed_fast", (-3.0, y + 0.95, 10), CONTROLS_ORDER, scale=0.5),
        button("left", "ride_arrow_left", -1.4, 0.7, bar),
        button("right", "ride_arrow_right", 0.3, 0.7, bar),
        button("Start", "ride_start_button", 5.3, 0.78, extra),
        button("Stop", "ride_stop_button", 7.15, 0.78, extra),
    ]


def rides_back(name="Back"):
    comps = [box(1.5, 1.5)]
    comps.append({"type": "GoBackRidesMenu"})
    return o(name, "ride_back_button", (7.2, 4.35, 10), CONTROLS_ORDER, scale=0.7, comps=comps)


def camera(children):
    """The camera's own text: the panel's writer finds it by its components' last line."""
    head = {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10]}
    text = "    {\n" + ",\n".join(f"      {json.dumps(k)}: {json.dumps(v)}" for k, v in head.items())
    text += ',\n      "components": [\n'
    text += '        {"type": "Camera", "orthographicSize": 5.4, "background": [0.55, 0.8, 0.95, 1]},\n'
    text += '        {"type": "AspectRatio"},\n'
    text += '        {"type": "CameraController", "isTouchEnabled": false}\n      ],\n'
    text += '      "children": [\n'
    text += f"        {PANEL_BEGIN}\n" + '        {"name": "Character Panel"}\n' + f"        {PANEL_END}\n"
    text += "".join(",\n        " + dumps(c, 8) for c in children)
    text += "\n      ]\n    }"
    return text


def write_scene(name, comment, objects, cam_children):
    saver = {"name": "State Saver", "components": [{"type": "StateSaverAndLoader"}]}
    parts = [f"    {SAVER_BEGIN}\n    " + dumps(saver, 4) + f",\n    {SAVER_END}\n    " + camera(cam_children)[4:]]
    parts += ["    " + dumps(x, 4) for x in objects]
    text = f"// {comment}\n{{\n  \"objects\": [\n" + ",\n".join(parts) + "\n  ]\n}\n"
    # The camera's components are not the panel writer's anchor: it finds the placeholder.
    path = os.path.join(SCENES, f"{name}.json")
    with open(path, "w") as f:
        f.write(text)
    for cmd in (["tools/characters/make.py", "--panel-into", path], ["tools/scenes/coin_ui.py", path],
                ["tools/scenes/saver_lists.py", path]):
        subprocess.run([sys.executable] + cmd, check=True, stdout=subprocess.DEVNULL)
    print(f"{path} written")


def write_clip(name, comment, length, tracks, events=()):
    lines = [f"// {comment}", f'{{ "name": "{name}", "length": {length}, "loop": true,', '  "tracks": [']
    tr = []
    for path, prop, keys in tracks:
        ks = ", ".join(json.dumps({"time": r3(t), "value": v}) for t, v in keys)
        tr.append(f'    {{ "path": "{path}", "property": "{prop}",\n      "keys": [ {ks} ] }}')
    lines.append(",\n".join(tr))
    lines.append("  ]" + ("," if events else " }"))
    if events:
        ev = ",\n".join("    " + json.dumps({"time": r3(t), "method": m}) for t, m in events)
        lines.append('  "events": [\n' + ev + "\n  ] }")
    with open(os.path.join(CLIPS, f"{name}.json"), "w") as f:
        f.write("\n".join(lines) + "\n")


def seat(path, ref, at, size, off=(0, 0), rider_scale=1.0):
    """A saddle or a bench: a drop area with one point, where a character sits; the point's
    scale sizes the rider to the seat."""
    return o("Sitting", pos=at, comps=[
        box(size[0], size[1], off, trigger=True),
        {"type": "PlacingObjectData", "objectForReference_SP": ref, "arrayOfPoints": [f"@{path}/Sitting/Seat"],
         "clipToPlay": "Seated", "arrayOfObjectPlacedSounds": ["seat_plop"]}],
        children=[o("Seat", pos=(0, 0), scale=None if rider_scale == 1.0 else rider_scale)])


# ---------------------------------------------------------------------------------------------
# Merry-go-round

TURN = 6.0  # seconds a turn at speed 1
RX, RY, HUB_Y = 3.6, 0.75, -0.7
HORSES = [("pink", 100), ("blue", 400), ("white", 700)]


def horse_place(phi):
    """Where a horse is at angle phi (degrees; -90 is in front, nearest the viewer)."""
    a = math.radians(phi)
    depth = (1 - math.sin(a)) / 2  # 1 in front, 0 at the back
    return [r3(RX * math.cos(a)), r3(HUB_Y + RY * math.sin(a))], r3(0.82 + 0.18 * depth)


# At the clip's start horse 1 enters the arc behind the column (30..150 degrees); the horse that
# follows 120 degrees behind enters as it leaves, so exactly one horse is behind at a time.
START_PHI = [-90, 30, 150]


def merry_clip():
    steps = 24
    tracks = []
    for k in range(3):
        pos, sc = [], []
        for s in range(steps + 1):
            t = TURN * s / steps
            p, scale = horse_place(START_PHI[k] + 360 * s / steps)
            pos.append((t, p))
            sc.append((t, [scale, scale]))
        tracks.append((f"Horse {k}", "position", pos))
        tracks.append((f"Horse {k}", "scale", sc))
    events = [(0.0, "Order1"), (TURN / 3, "Order2"), (2 * TURN / 3, "Order3"), (TURN, "Order4")]
    write_clip("MerryGoRoundTurn", "The merry-go-round's turn: the horses go round the column, passing behind it.",
               TURN, tracks, events)


def floors(x0, x1, y):
    """Where characters stand when let go on the lawn."""
    return o("Floors", children=[{"name": "Lawn", "tag": "Ground", "position": [r3((x0 + x1) / 2), y, 10],
                                  "components": [box(r3(x1 - x0), 1.2, (0, -0.6))]}])


def merry_scene():
    horses = []
    for k, (colour, order) in enumerate(HORSES):
        path = f"/MerrygoRoundHorses/Horse {k}"
        pos, scale = horse_place(START_PHI[k])
        figure = o("Figure", f"merrygoround_horse_{colour}", (0, 0), order,
                   comps=[box(2.4, 2.2, (0.1, -0.3))])
        horses.append(o(f"Horse {k}", pos=pos, scale=scale, children=[
            figure, seat(path, f"@{path}/Figure#SpriteRenderer", (0, -0.15), (1.6, 2.2), (0, 0.9), 0.85)]))
    turning = [{"type": "Animator", "enabled": False, "clips": ["MerryGoRoundTurn"]},
               {"type": "SortinOrderMerryGoRound"}]
    ride = {"speedBar": "@/Main Camera/Speed Bar/Knob", "chairSwing": "@/MerrygoRoundHorses#Animator",
            "horse1": "@/MerrygoRoundHorses/Horse 0/Sitting/Seat",
            "horse2": "@/MerrygoRoundHorses/Horse 1/Sitting/Seat",
            "horse3": "@/MerrygoRoundHorses/Horse 2/Sitting/Seat"}
    objects = common() + [
        o("Background", "merrygoround_background", (0, 0), -3000),
        o("Base", "merrygoround_base", (0, HUB_Y - 0.35), -2000),
        o("Column", "merrygoround_pole", (0, HUB_Y - 0.6), -200),
        o("MerrygoRoundHorses", pos=(0, 0), comps=turning, children=horses),
        o("Canopy", "merrygoround_canopy", (0, 3.35), 2000),
        floors(-9.6, 9.6, -3.3),
    ]
    cam = controls("ControllerMerrygoRound", ride) + [rides_back()]
    write_scene("Merrygo Round", "The merry-go-round: three horses to seat riders on, turning round the column.",
                objects, cam)


# ---------------------------------------------------------------------------------------------
# Ferris wheel

WHEEL_Y = 5.16  # the hub in the boarding view (the lower half of the wheel in sight)
RIM = 4.4
COLOURS = ["red", "yellow", "blue", "green", "purple", "pink"]
# The boarding view's wheel sits left of the middle: risen for the ride it is out of the ride
# view, which shares the right half of the boarding view's ground.
WHEEL_X = -3.0
RIDE_VIEW = (9.78, 0)  # where the camera goes for the ride
RIDE_Y = 1.3
RIDE_SCALE = 0.66
# The ride view draws over the part of the park both views see, characters standing there too
# (they draw on the default layer at any order): it and the controls over it take the top layer.
TOP_LAYER = "Drag_Layer"
RIDE_ORDER = 5000
CONTROLS_ORDER = 9000
RIDE_TURN = 12.0


def rim(k, turn=0.0):
    a = math.radians(-90 - 60 * k + turn)
    return [r3(RIM * math.cos(a)), r3(RIM * math.sin(a))]


def cabin(k):
    path = f"/ferris-wheel/Cabin {k}"
    base = 100 + 100 * k
    locker = {"type": "LockerObject", "isAngleBased": False, "OpenStateImage": f"@{path}/Open",
              "CloseStateImage": f"@{path}/Closed", "isColliderBased": True,
              "arrayOfAreaUnderConsidration": [f"@{path}/Sitting"], "openingSound": "door_open",
              "closingSound": "door_close"}
    return o(f"Cabin {k}", pos=rim(k), comps=[locker], children=[
        o("Inside", "ferris_cabin_inside", (0, 0), base),
        seat(path, f"@{path}/Inside#SpriteRenderer", (0, -2.0), (1.8, 2.0), (0, 0.8), 0.5),
        o("Closed", f"ferris_cabin_{COLOURS[k]}_closed", (0, 0), base + 60, comps=[box(2.3, 2.8, (0, -1.3))]),
        # Open, only its door shuts it: a tap on the rider inside takes the rider out.
        o("Open", f"ferris_cabin_{COLOURS[k]}_open", (0, 0), base + 60, comps=[box(0.7, 1.1, (0.8, -1.6))],
          active=False),
    ])


def ferris_clip():
    steps = 24
    tracks = [("Wheel", "rotation", [(RIDE_TURN * s / 4, -90 * s) for s in range(5)])]
    for k in range(6):
        tracks.append((f"Cabin {k}", "position",
                       [(RIDE_TURN * s / steps, rim(k, -360 * s / steps)) for s in range(steps + 1)]))
    write_clip("FerrisWheelRide", "The Ferris wheel's ride: the wheel turns, its cabins go round hanging upright.",
               RIDE_TURN, tracks)


def ferris_scene():
    # Each ride cabin shows the face of the boarding cabin's rider (RideViewRiders places it).
    def face():
        return o("Face", active=False, children=[
            o(part, "leo_" + part.lower(), (0, 0), RIDE_ORDER + 41 + i)
            for i, part in enumerate(["HairBack", "Head", "Hair"])])
    ride_cabins = [o(f"Cabin {k}", pos=rim(k), children=[
        o("Inside", "ferris_cabin_inside", (0, 0), RIDE_ORDER + 40),
        face(),
        o("Front", f"ferris_cabin_{COLOURS[k]}_closed", (0, 0), RIDE_ORDER + 45)]) for k in range(6)]
    ride_wheel = o("Ride Wheel", pos=(0, RIDE_Y), scale=RIDE_SCALE,
                   comps=[{"type": "Animator", "enabled": False, "clips": ["FerrisWheelRide"]}],
                   children=[o("Stand", "ferris_stand", (0, 0), RIDE_ORDER + 20),
                             o("Wheel", "ferris_wheel", (0, 0), RIDE_ORDER + 30)]
                   + ride_cabins)
    # Shown at Start; what it holds appears once the fade has covered the screen.
    riders = {"type": "RideViewRiders",
              "cabins": [f"@/ferris-wheel/Cabin {k}" for k in range(6)],
              "faces": [f"@/Ride View/Ride Wheel/Cabin {k}/Face" for k in range(6)]}
    ride_view = o("Ride View", pos=RIDE_VIEW, active=False,
                  comps=[{"type": "SimpleAnimation", "clip": "FerrisRideViewOpen"}]
                  + ([riders] if WITH_RIDES else []), children=[
                      o("Sky", "ferris_sky", (0, 0), RIDE_ORDER),
                      ride_wheel,
                      o("Sparkles", pos=(0, RIDE_Y), comps=[
                          {"type": "ParticleSystem", "playOnAwake": True, "loop": True, "duration": 2, "rate": 6,
                           "lifetime": 1.6, "startSpeed": 0.6, "spread": 360, "radius": 3.6, "startSize": 0.6,
                           "endSize": 0.1, "startColor": [1, 1, 1, 0.95], "endColor": [1, 0.95, 0.6, 0],
                           "gravity": -0.2, "maxParticles": 30, "sprite": "ferris_sparkle",
                           "sortingOrder": RIDE_ORDER + 500}])])
    wheel_comps = [{"type": "CircleCollider", "radius": 3.0}]
    if WITH_RIDES:
        wheel_comps.append({"type": "RotateWheel"})
    wheel = o("ferris-wheel", pos=(WHEEL_X, WHEEL_Y), comps=wheel_comps,
              children=[cabin(k) for k in range(6)] + [o("Wheel", "ferris_wheel", (0, 0), 30)])
    shown = {"pirateBoat": "@/Ride View/Ride Wheel#Animator", "back": "@/Main Camera/Back",
             "miniGameBtn": "@/Canvas/Games Button", "character": "@/Canvas/Character Button",
             "PS": "@/Ride View"}
    back_comps = [box(1.5, 1.5)]
    if WITH_RIDES:
        back_comps.append(dict({"type": "GoBackHalfView"}, **shown))
    objects = common() + [
        # Faster than the default so that the view changes while the screen is white.
        o("Screen Fader", comps=[{"type": "ScreenFader", "FadingTexture": "white", "FadingSpeed": 1.2}]),
        o("Background", "ferris_background", (0, 0), -3000),
        o("Stand", "ferris_stand", (WHEEL_X, WHEEL_Y), 20),
        wheel,
        floors(-9.6, 9.6, -3.0),
        on_layer(ride_view, TOP_LAYER),
        on_layer(o("BackButton (1)", "ferris_back_button", (RIDE_VIEW[0] + 7.2, 4.35), CONTROLS_ORDER, scale=0.7,
                   comps=back_comps), TOP_LAYER),
    ]
    ride = dict({"speedBar": "@/Main Camera/Speed Bar/Knob"}, **shown)
    for k in range(6):
        ride["locker" + (str(k) if k else "")] = f"@/ferris-wheel/Cabin {k}#LockerObject"
    cam = [on_layer(c, TOP_LAYER) for c in controls("FerrisWheelControl", ride) + [rides_back()]]
    write_scene("Ferris Wheel", "The Ferris wheel: six cabins to fill at the boarding place, then a turn "
                "high above the park.", objects, cam)
    write_clip_once("FerrisRideViewOpen", "The Ferris wheel's ride view appears once the screen is white.", 0.9,
                    [(name, "active", [(0, False), (0.9, True)]) for name in ("Sky", "Ride Wheel", "Sparkles")])


def write_clip_once(name, comment, length, tracks):
    write_clip(name, comment, length, tracks)
    path = os.path.join(CLIPS, f"{name}.json")
    with open(path) as f:
        text = f.read()
    with open(path, "w") as f:
        f.write(text.replace('"loop": true', '"loop": false'))


def main():
    merry_clip()
    ferris_clip()
    merry_scene()
    ferris_scene()


if __name__ == "__main__":
    main()
