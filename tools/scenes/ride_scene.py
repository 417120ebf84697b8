"""What every ride scene shares, for the scripts that write them (pirate_boat.py,
roller_coaster.py): the park's standing objects, a writer that lays the JSON out the way the
scenes are written, and the finishing runs of the panel, coin UI and saver tools.

Ride components are written only once the game registers them, so that a scene written
before they exist still loads and validates; run the script again when they arrive.
"""

import json
import os
import re
import subprocess
import sys

ROOT = os.getcwd()
WIDTH = 100
PANEL_BEGIN = "// The character panel (written by tools/characters/make.py)."
PANEL_END = "// End of the character panel."


def registered(type_name):
    """Whether the game registers `type_name` (its folder's register file adds it)."""
    for folder, _, files in os.walk(os.path.join(ROOT, "game")):
        if "register.cpp" in files:
            with open(os.path.join(folder, "register.cpp"), encoding="utf-8") as f:
                if re.search(rf"add<\s*{type_name}\s*>", f.read()):
                    return True
    return False


def in_build(scene):
    with open(os.path.join(ROOT, "content", "build.json"), encoding="utf-8") as f:
        return scene in json.load(f)["scenes"]


def comp(type_name, **fields):
    """A component, or None when the game does not register its type yet."""
    if not registered(type_name):
        return None
    return {"type": type_name, **fields}


def obj(name, position=None, components=(), children=(), active=True, scale=None,
        rotation=None, tag=None, note=None):
    o = {}
    if note:
        o["//"] = note
    o["name"] = name
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    if position is not None:
        o["position"] = list(position)
    if rotation is not None:
        o["rotation"] = rotation
    if scale is not None:
        o["scale"] = [scale, scale, 1] if isinstance(scale, (int, float)) else list(scale)
    cs = [c for c in components if c]
    if cs:
        o["components"] = cs
    if children:
        o["children"] = list(children)
    return o


def sprite(name, sprite_name, position=None, order=0, children=(), **kw):
    extra = kw.pop("components", ())
    return obj(name, position, [{"type": "SpriteRenderer", "sprite": sprite_name,
                                 "sortingOrder": order}, *extra], children, **kw)


# --- writing ------------------------------------------------------------------------------

def flat(x):
    return json.dumps(x, separators=(", ", ": "), ensure_ascii=False)


def dumps(x, indent, lead=0):
    """Objects key by key, a component or a value on one line when it fits."""
    if isinstance(x, dict) and "name" in x:
        pad = " " * (indent + 2)
        lines = []
        for k, v in x.items():
            if k == "//":
                continue
            key = json.dumps(k) + ": "
            if k in ("components", "children"):
                lines.append(pad + key + many(v, indent + 2))
            else:
                lines.append(pad + key + dumps(v, indent + 2, len(key)))
        return "{\n" + ",\n".join(lines) + "\n" + " " * indent + "}"
    text = flat(x)
    if len(text) + indent + lead <= WIDTH or not isinstance(x, (dict, list)):
        return text
    pad = " " * (indent + 2)
    if isinstance(x, list):
        return "[\n" + ",\n".join(pad + dumps(v, indent + 2) for v in x) + "\n" + " " * indent + "]"
    items = [pad + json.dumps(k) + ": " + dumps(v, indent + 2, len(k) + 4) for k, v in x.items()]
    return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"


def many(xs, indent):
    pad = " " * (indent + 2)
    out = []
    for v in xs:
        if isinstance(v, str):  # a marker comment
            out.append((pad + v, False))
            continue
        note = f"{pad}// {v['//']}\n" if isinstance(v, dict) and v.get("//") else ""
        out.append((note + pad + dumps(v, indent + 2), True))
    text = ""
    values = [k for k, (_, is_value) in enumerate(out) if is_value]
    for k, (line, is_value) in enumerate(out):
        text += line
        if is_value and k != values[-1]:
            text += ","
        text += "\n"
    return "[\n" + text + " " * indent + "]"


def write(path, head, objects):
    text = f"// {head}\n{{\n  \"objects\": {many(objects, 2)}\n}}\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


# --- the park's standing objects -----------------------------------------------------------

def camera(background, children):
    """The main camera, fixed to 3:2, panned over the background, with what rides on it and a
    place for the character panel."""
    return obj("Main Camera", (0, 0, -10), [
        {"type": "Camera", "orthographicSize": 5.4, "background": background},
        {"type": "AspectRatio"},
        {"type": "CameraController"},
    ], [*children, PANEL_BEGIN, {"name": "Character Panel"}, PANEL_END], tag="MainCamera")


def character_button():
    return obj("Character Button", (-900, 455), [
        {"type": "UiRect", "size": [120, 120]},
        {"type": "Image", "sprite": "character_button", "color": [1, 1, 1, 1]},
        {"type": "Button"},
    ])


def standing(back_key_scene, joy="music_park"):
    """Ads, analytics, sounds, the item mover, the touch dispatcher, the feedback looks and the
    device's back key, as in the other pretend-play scenes."""
    return [
        obj("Ads", components=[{"type": "MobAdsNetwork"}, {"type": "appopen"}]),
        obj("Analytics", components=[{"type": "CustumAnalytics"}]),
        obj("Sounds", components=[
            {"type": "SoundManager", "effectSource": "@/Sounds/Effects", "loopSource": "@/Sounds/Loop",
             "buttonClick": "tap", "hitPSEffect": "pop", "arrayOfCheerUps": ["sparkle", "coin"]},
            {"type": "Soundsss", "sound1": "tap", "sound2": "whoosh", "sound3": "door_open",
             "sound4": "pop", "joy": joy},
            {"type": "AudioSounds", "button1": "tap", "matchcard": "coin", "itemdrop": "drop",
             "itemdrop1": "place", "cardflip": "whoosh", "blast": "pop", "objectchange1": "sparkle",
             "objectchange2": "switch_click", "objectchange3": "lamp_on"},
        ], children=[
            obj("Effects", components=[{"type": "AudioSource", "playOnStart": False, "volume": 0.8}]),
            obj("Loop", components=[{"type": "AudioSource", "playOnStart": False, "loop": True,
                                     "volume": 0.5}]),
        ], note="The click and the ride's music."),
        obj("Item Mover", components=[{"type": "ItemMover", "interactableLayer": ["InteractableObject"],
                                       "TopYLimit": 0, "BottomYLimit": -4.2, "minScaling": 0.85,
                                       "maxScaling": 1}]),
        obj("Main Script", components=[{"type": "MainScript", "bgTransform": "@/Background"}]),
        obj("Feedback", children=[
            obj("Held Shadow", components=[
                {"type": "SpriteRenderer", "sprite": "soft_shadow", "color": [0.25, 0.15, 0.2, 0.45]},
                {"type": "HeldItemShadow"}]),
            obj("Landing Puff", components=[
                {"type": "ParticleSystem", "playOnAwake": False, "loop": False, "duration": 0.05,
                 "rate": 0, "burst": 12, "lifetime": 0.5, "startSpeed": 1.8, "spread": 170,
                 "radius": 0.25, "startSize": 0.35, "endSize": 0.9, "startColor": [1, 0.98, 0.92, 0.9],
                 "endColor": [1, 0.96, 0.88, 0], "gravity": 0.6, "maxParticles": 30,
                 "sprite": "soft_glow", "sortingOrder": 1100},
                {"type": "LandingPuff"}]),
        ]),
        obj("Back Key", components=[{"type": "BackButtonScript", "goToSceneName": back_key_scene}],
            note="The device's back key goes back to the rides."),
    ]


def rides_menu():
    """Where a ride's way out leads: the rides menu once the build has it."""
    return "Rides Menu" if in_build("Rides Menu") else "Main Scene"


def speed_controls(name_type, settings, y=-4.2):
    """The speed bar with its knob and the four ride buttons, on the camera so that they work in
    every view; every button carries the ride's controller."""
    def button(name, sprite_name, x, scale):
        return sprite(name, sprite_name, (x, y), 3001, components=[
            {"type": "CircleCollider", "radius": 1.0},
            comp(name_type, **settings)], scale=scale)
    return obj("Controls", (0, 0, 10), children=[
        sprite("Speed Bar", "ride_speed_bar", (-5.6, y), 3000, [
            sprite("Knob", "ride_speed_knob", (0, 0), 3001)], scale=4),
        sprite("Slow", "ride_speed_slow", (-7.5, y + 0.7), 3001, scale=0.45),
        sprite("Fast", "ride_speed_fast", (-3.7, y + 0.7), 3001, scale=0.45),
        button("left", "ride_arrow_left", -2.0, 0.62),
        button("right", "ride_arrow_right", -0.6, 0.62),
        button("Start", "ride_start_button", 5.6, 0.68),
        button("Stop", "ride_stop_button", 7.2, 0.68),
    ], note="The speed bar and the ride's four buttons.")


def finish(scene):
    """The cast's panel, the coin UI and the saver's lists, written by their own tools."""
    tools = os.path.join(ROOT, "tools")
    for cmd in (["characters/make.py", "--panel-into", scene], ["scenes/coin_ui.py", scene],
                ["scenes/saver_lists.py", scene]):
        subprocess.run([sys.executable, os.path.join(tools, cmd[0]), *cmd[1:]], check=True)
