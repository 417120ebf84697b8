#!/usr/bin/env python3
"""Writes the colour-match game: its pictures, its sprite block and the scene. Run from the
repository's root:

    python3 tools/scenes/colour_match.py

- content/art/minigames/colour/*.svg: the paint workshop, the machine and its four buttons, the
  blobs, the bowls, the conveyor, the bar and its star, the start popup's picture;
- the "colour_" block at the end of content/sprites.json (replaced on every run);
- content/scenes/ColorMatch.json, whole: the view framed on the machine at 3:2, the machine
  ("Machine" and its buttons "Blue", "Orange", "Pink", "Green"), the blobs kept inactive under
  "Paint", the conveyor ("Belts": its clip carries the train of four belts, a bowl of each colour
  on each, and calls startCycle at the start of every pass), the bar "BarEmpty", the sounds,
  ads and analytics objects, the confetti, and the Canvas with the wallet and the panels.
"""

import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import coin_ui as ui  # noqa: E402  (the JSON writer and the UI pieces the coin corner uses)
from sprite_block import write_block  # noqa: E402

ART = "content/art/minigames/colour"
SCENE = "content/scenes/ColorMatch.json"
SPRITES = "content/sprites.json"
CLIP = "content/clips/ColourBowlsRide.json"

INK = "#4b2e39"
COLOURS = [("Blue", "#3d8bfd", "#a9cdff"), ("Orange", "#ff9f1c", "#ffd59a"),
           ("Pink", "#ff5fa2", "#ffc2dc"), ("Green", "#3ccf4e", "#b4f0bb")]

# The world: the nozzle where every blob leaves the machine (the component's), the view around it.
NOZZLE_X, NOZZLE_Y = 96.45, 1.55
BELT_TOP = -2.9           # the conveyor's surface; bowls stand on it
SPACING = 3.0             # between the train's belts
BAR_X, BAR_Y, BAR_BOTTOM = 103.35, 1.25, -1.45
BUTTON_Y = 3.05
TREAD_X = 5.0           # the band's tiles reach past the right edge by a pass's move
BUTTON_XS = [-2.325, -0.775, 0.775, 2.325]

sprites = []


def sprite(name, file, w, h, pivot=(0.5, 0.5), border=None):
    s = {"name": "colour_" + name, "image": "minigames/colour/" + file + ".png", "size": [w, h],
         "pivot": list(pivot), "pixelsPerUnit": 100}
    if border:
        s["border"] = border
    sprites.append(s)


def svg(file, w, h, comment, body):
    with open(os.path.join(ART, file + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                f'viewBox="0 0 {w} {h}">\n<!-- {comment} -->\n{body.strip()}\n</svg>\n')


# --- the pictures ------------------------------------------------------------------------------

def art():
    os.makedirs(ART, exist_ok=True)
    splats = "".join(
        f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c}" opacity="0.35"/>'
        f'<circle cx="{x + r * 0.9}" cy="{y + r * 0.6}" r="{r * 0.35}" fill="{c}" opacity="0.35"/>'
        for (x, y, r), (_, c, _) in zip(
            [(140, 150, 46), (470, 90, 30), (1180, 120, 40), (1480, 200, 34), (300, 430, 26),
             (1320, 470, 30), (60, 560, 30), (1560, 620, 24)], COLOURS * 2))
    sprite("bg", "bg", 1620, 1080)
    svg("bg", 1620, 1080, "The paint workshop: a lilac wall with paint splashes, a window on the "
        "park, a striped skirting and a wooden floor.", f"""
<rect width="1620" height="1080" fill="#f4ecff"/>
{splats}
<rect x="80" y="190" width="300" height="250" rx="26" fill="#ffffff" stroke="{INK}" stroke-width="8"/>
<rect x="96" y="206" width="268" height="218" rx="18" fill="#9fdcff"/>
<circle cx="300" cy="260" r="32" fill="#ffe066"/>
<path d="M96 380 Q170 330 240 372 T364 360 L364 424 L96 424 Z" fill="#7ed957"/>
<line x1="230" y1="196" x2="230" y2="434" stroke="{INK}" stroke-width="8"/>
<rect x="0" y="690" width="1620" height="40" fill="#ffd6e8"/>
<rect x="0" y="730" width="1620" height="30" fill="#ffb3d1"/>
<rect x="0" y="760" width="1620" height="320" fill="#e2b788"/>
<g stroke="#c9975f" stroke-width="6">
<line x1="0" y1="860" x2="1620" y2="860"/><line x1="0" y1="970" x2="1620" y2="970"/>
<line x1="300" y1="760" x2="300" y2="860"/><line x1="900" y1="760" x2="900" y2="860"/>
<line x1="600" y1="860" x2="600" y2="970"/><line x1="1300" y1="860" x2="1300" y2="970"/>
<line x1="150" y1="970" x2="150" y2="1080"/><line x1="1050" y1="970" x2="1050" y2="1080"/>
</g>""")

    tanks = "".join(
        f'<rect x="{x}" y="20" width="110" height="100" rx="22" fill="{c}" stroke="{INK}" '
        f'stroke-width="8"/><rect x="{x + 18}" y="34" width="22" height="60" rx="10" '
        f'fill="#ffffff" opacity="0.55"/>'
        for x, (_, c, _) in zip([95, 235, 355, 495], COLOURS))
    svg("machine", 700, 430, "The paint machine: four paint tanks on a round purple body with "
        "a happy face, pipes to the funnel below that drops the paint.", f"""
{tanks}
<rect x="20" y="100" width="660" height="250" rx="60" fill="#9b87e0" stroke="{INK}" stroke-width="8"/>
<rect x="50" y="128" width="600" height="40" rx="20" fill="#b9a9f0"/>
<circle cx="290" cy="300" r="12" fill="{INK}"/><circle cx="410" cy="300" r="12" fill="{INK}"/>
<path d="M318 318 Q350 340 382 318" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>
<path d="M290 346 L410 346 L380 400 L320 400 Z" fill="#c9c3d8" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>
<rect x="318" y="396" width="64" height="28" rx="8" fill="#8d86a0" stroke="{INK}" stroke-width="8"/>""")
    sprite("machine", "machine", 700, 430)

    for name, colour, light in COLOURS:
        low = name.lower()
        svg("button_" + low, 150, 150, f"The machine's {low} button: a big round press button "
            "with a shine.", f"""
<circle cx="75" cy="82" r="66" fill="{INK}"/>
<circle cx="75" cy="72" r="64" fill="{colour}" stroke="{INK}" stroke-width="8"/>
<ellipse cx="56" cy="50" rx="22" ry="14" fill="#ffffff" opacity="0.6"/>
<path d="M75 46 C60 70 56 80 56 90 A19 19 0 0 0 94 90 C94 80 90 70 75 46 Z" fill="{light}"/>""")
        sprite("button_" + low, "button_" + low, 150, 150)

        svg("blob_" + low, 70, 84, f"A blob of {low} paint.", f"""
<path d="M35 6 C22 30 8 44 8 56 A27 27 0 0 0 62 56 C62 44 48 30 35 6 Z" fill="{colour}" stroke="{INK}" stroke-width="6"/>
<ellipse cx="25" cy="52" rx="7" ry="11" fill="#ffffff" opacity="0.55"/>""")
        sprite("blob_" + low, "blob_" + low, 70, 84)

        svg("bowl_" + low, 190, 120, f"A {low} bowl on the conveyor, waiting for {low} paint.",
            f"""
<path d="M12 30 L178 30 Q170 112 95 114 Q20 112 12 30 Z" fill="{colour}" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>
<ellipse cx="95" cy="30" rx="86" ry="16" fill="{light}" stroke="{INK}" stroke-width="8"/>
<path d="M40 62 Q50 92 84 100" fill="none" stroke="#ffffff" stroke-width="10" stroke-linecap="round" opacity="0.5"/>""")
        sprite("bowl_" + low, "bowl_" + low, 190, 120, pivot=(0.5, 0.05))

    svg("belt_tread", 300, 36, "A tile of the conveyor's moving band: one chevron.", f"""
<rect width="300" height="36" fill="#5d6275"/>
<rect y="0" width="300" height="6" fill="#7b8197"/>
<path d="M180 8 L150 18 L180 28" fill="none" stroke="#ffd23f" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>""")
    sprite("belt_tread", "belt_tread", 300, 36, pivot=(0.5, 1))

    rollers = "".join(f'<circle cx="{x}" cy="40" r="26" fill="#a7adbf" stroke="{INK}" '
                      f'stroke-width="6"/><circle cx="{x}" cy="40" r="7" fill="{INK}"/>'
                      for x in range(60, 1700, 160))
    legs = "".join(f'<rect x="{x}" y="70" width="30" height="90" fill="#8d86a0" stroke="{INK}" '
                   f'stroke-width="6"/>' for x in range(130, 1700, 320))
    svg("belt_frame", 1720, 160, "The conveyor under the band: rollers in a yellow frame on "
        "legs.", f"""
{legs}
<rect x="4" y="4" width="1712" height="72" rx="30" fill="#ffd23f" stroke="{INK}" stroke-width="8"/>
{rollers}""")
    sprite("belt_frame", "belt_frame", 1720, 160, pivot=(0.5, 1))

    svg("bar_frame", 100, 580, "The bar beside the machine: an empty glass tube that the paint "
        "fills up.", f"""
<rect x="8" y="8" width="84" height="564" rx="42" fill="#ffffff" stroke="{INK}" stroke-width="10"/>
<rect x="22" y="22" width="56" height="536" rx="28" fill="#efe7fb"/>""")
    sprite("bar_frame", "bar_frame", 100, 580)

    svg("bar_fill", 52, 52, "The bar's paint: drawn sliced, so it stretches up as it fills.", """
<defs><linearGradient id="p" x1="0" y1="0" x2="1" y2="0">
<stop offset="0" stop-color="#3d8bfd"/><stop offset="0.33" stop-color="#3ccf4e"/>
<stop offset="0.66" stop-color="#ff9f1c"/><stop offset="1" stop-color="#ff5fa2"/></linearGradient></defs>
<rect width="52" height="52" rx="24" fill="url(#p)"/>
<rect x="10" y="8" width="9" height="36" rx="4" fill="#ffffff" opacity="0.5"/>""")
    sprite("bar_fill", "bar_fill", 52, 52, pivot=(0.5, 0), border=[24, 24, 24, 24])

    svg("star", 110, 110, "The star at the top of the bar: fill the bar to reach it.", f"""
<path d="M55 6 L69 38 L104 41 L77 64 L86 99 L55 80 L24 99 L33 64 L6 41 L41 38 Z" fill="#ffd23f" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>""")
    sprite("star", "star", 110, 110)

    drops = "".join(f'<path d="M{x} 150 C{x - 14} 172 {x - 20} 182 {x - 20} 192 A20 20 0 0 0 '
                    f'{x + 20} 192 C{x + 20} 182 {x + 14} 172 {x} 150 Z" fill="{c}" '
                    f'stroke="{INK}" stroke-width="5"/>'
                    for x, (_, c, _) in zip([80, 170, 260, 350], COLOURS))
    svg("popup_picture", 430, 330, "The start popup's picture: paint drops falling into "
        "matching bowls.", f"""
{drops}
<path d="M40 250 L120 250 Q115 316 80 318 Q45 316 40 250 Z" fill="#3d8bfd" stroke="{INK}" stroke-width="6"/>
<path d="M310 250 L390 250 Q385 316 350 318 Q315 316 310 250 Z" fill="#3ccf4e" stroke="{INK}" stroke-width="6"/>
<path d="M175 250 L255 250 Q250 316 215 318 Q180 316 175 250 Z" fill="#ff5fa2" stroke="{INK}" stroke-width="6"/>
<rect x="90" y="10" width="250" height="110" rx="40" fill="#9b87e0" stroke="{INK}" stroke-width="6"/>
<circle cx="180" cy="62" r="9" fill="{INK}"/><circle cx="250" cy="62" r="9" fill="{INK}"/>
<path d="M196 80 Q215 96 234 80" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>""")
    sprite("popup_picture", "popup_picture", 430, 330)


def write_sprites():
    write_block(SPRITES, lambda line: '"name": "colour_' in line,
                ["    " + json.dumps(s, separators=(", ", ": ")) for s in sprites])


# --- the belt clip -----------------------------------------------------------------------------
# The train comes in from the right, stops with each belt's bowl under the nozzle in turn, and
# leaves on the left; at the start of every pass, off screen, startCycle brings new bowls.

def clip():
    enter, first = NOZZLE_X + 9.55, NOZZLE_X
    out = NOZZLE_X - 3 * SPACING - 9.95
    wait, step = 2.6, 0.8
    keys = [(0.0, enter), (2.0, first)]
    t, x = 2.0, first
    for _ in range(3):
        t += wait
        keys.append((t, x))
        t += step
        x -= SPACING
        keys.append((t, x))
    t += wait
    keys.append((t, x))
    t += 2.0
    keys.append((t, out))
    length = round(t, 3)
    # The band moves while the train does, a tile (its repeat) per 3 units; it snaps back a whole
    # number of tiles between moves, which looks the same.
    tread, moving = [], [(0.0, 2.0, 9.0)] + [
        (2.0 + wait + i * (wait + step), 2.0 + wait + i * (wait + step) + step, SPACING)
        for i in range(3)] + [(length - 2.0, length, 9.0)]
    for a, b, d in moving:
        tread += [{"time": round(a, 3), "value": [TREAD_X, 0]},
                  {"time": round(b, 3), "value": [TREAD_X - d, 0]},
                  {"time": round(b + 0.001, 3), "value": [TREAD_X, 0]}]
    tread = [k for k in tread if k["time"] <= length]
    data = {
        "name": "ColourBowlsRide", "length": length, "loop": True,
        "tracks": [
            {"path": "Train", "property": "position",
             "keys": [{"time": round(a, 3), "value": [round(b - NOZZLE_X, 3), 0]}
                      for a, b in keys]},
            {"path": "Tread", "property": "position", "keys": tread},
        ],
        "events": [{"time": 0.0, "method": "startCycle"}],
    }
    with open(CLIP, "w") as f:
        f.write("// The colour match's conveyor: the train of four bowls comes in, stops with each "
                "bowl\n// under the machine's nozzle, goes out; new bowls at the start of each "
                "pass.\n" + ui.dumps(data, 0) + "\n")


# --- the scene ---------------------------------------------------------------------------------

def renderer(sprite_name, order, **more):
    c = {"type": "SpriteRenderer", "sprite": "colour_" + sprite_name, "sortingOrder": order}
    c.update(more)
    return c


def obj(name, position=None, components=(), children=(), active=True, **more):
    o = ui.obj(name, position, components, children, active)
    o.update(more)
    return o


def world_objects():
    blobs = [obj(name, None, [
        renderer("blob_" + name.lower(), 20),
        {"type": "RigidBody", "mass": 0.2, "gravityScale": 1.2, "fixedRotation": True},
        {"type": "CircleCollider", "radius": 0.3, "offset": [0, -0.08], "bounciness": 0.1},
        {"type": "PaintBlob"},
    ]) for name, _, _ in COLOURS]
    templates = {name.lower(): f"@/Paint/{name}" for name, _, _ in COLOURS}

    buttons = []
    for i, ((name, _, _), x) in enumerate(zip(COLOURS, BUTTON_XS)):
        tap = {"type": "MachineTap", **templates, "nextBtn": "@/Canvas/Win Panel"}
        if i == 0:
            tap.update({"popUp": "@/Canvas/Start Popup",
                        "beltAnimator": ["@/Belts#Animator"]})
        buttons.append(obj(name, [x, round(BUTTON_Y - 3.1, 3)], [
            renderer("button_" + name.lower(), 40),
            {"type": "CircleCollider", "radius": 0.68},
            tap,
        ]))

    def bowl(name, shown):
        return obj(name, None, [
            renderer("bowl_" + name.lower(), 30),
            {"type": "BoxCollider", "size": [1.3, 0.3], "offset": [0, 0.3]},
            {"type": "BowlCheck", "next": "@/Canvas/Win Panel",
             "levelWinParticles": [f"@/Celebration/Confetti {i}#ParticleSystem"
                                   for i in range(3)]},
        ], active=shown)

    belts = [obj(f"Belt {b + 1}", [b * SPACING, 0],
                 children=[bowl(name, i == b) for i, (name, _, _) in enumerate(COLOURS)])
             for b in range(4)]

    return [
        obj("Main Camera", [NOZZLE_X, 0, -10], [
            {"type": "Camera", "orthographicSize": 5.4, "background": [0.96, 0.93, 1, 1]},
            {"type": "AspectRatioMiniGame", "cam": "@/Main Camera"},
        ], tag="MainCamera"),
        obj("Ads", None, [{"type": "MobAdsNetwork"}, {"type": "appopen"}]),
        obj("Analytics", None, [{"type": "CustumAnalytics"}]),
        # Also the celebration's timer: its x is tweened to 0, where it stands.
        obj("Sounds", None, [
            {"type": "SoundManager", "effectSource": "@/Sounds/Effects",
             "loopSource": "@/Sounds/Loop", "buttonClick": "tap", "hitPSEffect": "pop",
             "arrayOfCheerUps": ["sparkle", "coin"]},
            {"type": "Soundsss", "sound1": "tap", "sound2": "whoosh", "sound3": "door_open",
             "sound4": "pop", "joy": "music_park"},
            {"type": "AudioSounds", "button1": "pop", "matchcard": "coin", "itemdrop": "drop",
             "itemdrop1": "place", "cardflip": "whoosh", "blast": "pop"},
        ], [
            obj("Effects", None, [{"type": "AudioSource", "playOnStart": False, "volume": 0.8}]),
            obj("Loop", None, [{"type": "AudioSource", "playOnStart": False, "loop": True,
                                "volume": 0.5}]),
        ]),
        obj("Background", [NOZZLE_X, 0], [renderer("bg", -100)]),
        obj("Machine", [NOZZLE_X, 3.1], [renderer("machine", 30)], buttons),
        obj("Paint", None, children=blobs, active=False),
        obj("Belts", [NOZZLE_X, BELT_TOP], [
            {"type": "Animator", "clips": ["ColourBowlsRide"], "enabled": False},
            {"type": "GenerateBowls", "belt1": "@/Belts/Train/Belt 1",
             "belt3": "@/Belts/Train/Belt 2", "belt4": "@/Belts/Train/Belt 3",
             "belt5": "@/Belts/Train/Belt 4"},
        ], [
            obj("Tread", [TREAD_X, 0], [renderer("belt_tread", 10, drawMode="Tiled", size=[27, 0.36])]),
            obj("Frame", [0, -0.36], [renderer("belt_frame", 12)]),
            # Blobs that miss the bowls splash on the band.
            obj("Band", [0, -0.18], [{"type": "BoxCollider", "size": [30, 0.36]}]),
            obj("Train", [9.55, 0], [{"type": "RigidBody", "bodyType": "Kinematic"}], belts),
        ]),
        obj("BarEmpty", [BAR_X, BAR_Y], [renderer("bar_frame", 40)], [
            obj("Fill", [0, BAR_BOTTOM - BAR_Y], [
                renderer("bar_fill", 41, drawMode="Sliced", size=[0.52, 0], enabled=False)]),
            obj("Star", [0, 3.45], [renderer("star", 42)], scale=[0.85, 0.85]),
        ]),
    ]


def canvas():
    # The game's own UI is the machine and the bar, in the world; the shared pieces (wallet,
    # popup, panels) are written after this by minigame_ui.py.
    return obj("Canvas", None, [{"type": "Canvas", "referenceResolution": [1920, 1080],
                                 "match": "Height"}], [obj("Game")])


# The win panel's buttons all act on a bowl (every bowl has the panel's methods).
PANEL_TARGET = "@/Belts/Train/Belt 1/Blue"


def shared_ui():
    subprocess.run([sys.executable, os.path.join(os.path.dirname(__file__), "minigame_ui.py"),
                    SCENE, "--game", "colour", "--picture", "colour_popup_picture",
                    "--play", "@/Machine/Blue", "StartGamePlay",
                    "--continue", PANEL_TARGET, "next12", "--home", PANEL_TARGET, "LoadMain",
                    "--no-fail", "--confetti-at", str(NOZZLE_X), "0"], check=True)
    # Two changes to what it wrote: the wallet moves to the corner, off the machine, and the win
    # panel gets a play-again button between home and continue (the game has no fail panel to
    # carry one).
    with open(SCENE) as f:
        text = f.read()

    def corner(wallet):
        wallet["position"] = [-610, 440]

    def again(panel):
        buttons = {c["name"]: c for c in panel["children"]}
        buttons["Home"]["position"] = [-290, -200]
        buttons["Continue"]["position"] = [290, -200]
        retry = json.loads(json.dumps(buttons["Continue"]))
        retry.update({"name": "Retry", "position": [0, -200]})
        for c in retry["components"]:
            if c["type"] == "Image":
                c["sprite"] = "minigame_retry"
            if c["type"] == "ButtonAction":
                c["method"] = "Retry"
        panel["children"].append(retry)

    text = rewrite(text, "Coins Panel", corner)
    text = rewrite(text, "Win Panel", again)
    with open(SCENE, "w") as f:
        f.write(text)


def rewrite(text, name, change):
    """Changes the object called `name` in place, the rest of the file as it is."""
    def find(span):
        if isinstance(span.items, dict):
            n = span.items.get("name")
            if n is not None and n.value == name:
                return span
            values = span.items.values()
        elif isinstance(span.items, list):
            values = span.items
        else:
            return None
        for v in values:
            found = find(v)
            if found:
                return found
        return None

    span = find(ui.parse(text))
    assert span, f"no object {name}"
    o = json.loads(text[span.start:span.end])
    change(o)
    line = text.rindex("\n", 0, span.start) + 1
    return text[:span.start] + ui.dumps(o, span.start - line) + text[span.end:]


def scene():
    objects = world_objects()
    objects.insert(5, canvas())
    with open(SCENE, "w") as f:
        f.write("// The colour match: a paint machine with four big colour buttons drops blobs of "
                "paint\n// into the bowls a conveyor carries under it; five blobs in bowls of "
                "their colour fill\n// the bar and win 50 coins. Written by "
                "tools/scenes/colour_match.py.\n")
        f.write(ui.dumps({"objects": objects}, 0) + "\n")


if __name__ == "__main__":
    art()
    write_sprites()
    clip()
    scene()
    shared_ui()
