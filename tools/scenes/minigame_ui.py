#!/usr/bin/env python3
"""Writes the mini-games' shared UI into a game's scene. Run from the repository's root:

    python3 tools/scenes/minigame_ui.py "content/scenes/BurgerGame.json" --game burger \\
        --play "@/Generate" StartGamePlay \\
        --continue "@/Tray" next12 --home "@/Tray" LoadMain --retry "@/Tray" Retry

Options (every button option takes the target object's path, with or without "@", and the
method's name, as a ButtonAction names them; a button left out gets no ButtonAction, for the
game's own generator to add):
    --game burger|colour|cards|bomb   which game (picks the start popup's default picture)
    --picture SPRITE                  the start popup's picture (default game_<game's icon>)
    --play TARGET METHOD              the start popup's play button
    --continue TARGET METHOD          the win panel's continue button
    --home TARGET METHOD              the home buttons of both panels
    --fail-home TARGET METHOD         the fail panel's home button, when it differs from --home
    --retry TARGET METHOD             the fail panel's retry button
    --confetti-at X Y                 where the confetti's root stands (default 0 0)
    --confetti-under ROOT             put the confetti under that root object (say "Main Camera",
                                      for a camera that moves) instead of the scene's top level
    --no-fail                         leave out the fail panel (a game that cannot be lost)
    --win-at X Y SCALE                the win panel's place and size (default 0 0 1): lift and
                                      shrink it where the player should still see what they made

The scene needs a root object "Canvas" with at least one child (the game's own UI). Written
last among the Canvas's children, between marker comments, and replaced on every run (the rest
of the file stays as it is):
- "Coins Panel" (CoinSystem, "Coins Text", the hidden "Coins Label"), as coin_ui.py writes it;
- "Start Popup": "Veil", "Card", "Picture", "Play";
- "Win Panel": "Veil" (clear, so the confetti shows), "Card", "Stars", "Trophy", "Continue",
  "Home";
- "Fail Panel": "Veil", "Card", "Picture", "Home", "Retry".
All three panels are hidden: the game shows them. Their paths are "@/Canvas/Start Popup" and so
on. In the world, between markers of their own: "Celebration" with the three particle systems
"Confetti 0" (bottom left), "Confetti 1" (bottom right) and "Confetti 2" (top, a burst), to
name in the game's list of win particles as "@/Celebration/Confetti 0#ParticleSystem" (or
"@/Main Camera/Celebration/..." with --confetti-under "Main Camera"). Canvas units are those
of a 1920 x 1080 reference; everything sits inside the middle 3:2 of the screen.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import coin_ui  # noqa: E402
from coin_ui import button, dumps, image, obj, parse, picture, rect  # noqa: E402

UI_BEGIN = "// The mini-game UI (written by tools/scenes/minigame_ui.py)."
UI_END = "// End of the mini-game UI."
WORLD_BEGIN = "// The mini-game confetti (written by tools/scenes/minigame_ui.py)."
WORLD_END = "// End of the mini-game confetti."

PICTURES = {"burger": "game_burger", "colour": "game_colour", "cards": "game_cards",
            "bomb": "game_bomb"}
DIM = [0.294, 0.18, 0.224, 0.45]
CLEAR = [1, 1, 1, 0]
LEFT, RIGHT = [-170, -200], [170, -200]
BUTTON = 210

# Pink, blue and yellow confetti: (name, position, turn about z, spread, colour).
CONFETTI = [
    ("Confetti 0", [-7.5, -4.5], -28, 22, [1, 0.45, 0.7, 1]),
    ("Confetti 1", [7.5, -4.5], 28, 22, [0.3, 0.65, 0.95, 1]),
    ("Confetti 2", [0, 3.2], 0, 180, [1, 0.84, 0.2, 1]),
]
# How the confetti flies: burst, lifetime, speed (aimed, all round), size (start, end). The
# burger stand's is bigger than the other games'.
BURST = (36, 2.2, (7, 4), (0.32, 0.22))
BURSTS = {"burger": (50, 2.5, (9, 5), (0.45, 0.3))}


def whole(v):
    return int(v) if v == int(v) else v


def target_path(path):
    path = path.lstrip("@")
    return "@" + (path if path.startswith("/") else "/" + path)


def bound(name, sprite, position, size, action):
    if action is None:
        return button(name, sprite, position, size)
    return button(name, sprite, position, size, target_path(action[0]), action[1])


def veil(color):
    # Covers the screen: while a panel shows, the UI under it takes no touches.
    return obj("Veil", None, [rect(4000, 1400), image(color=color)])


def card():
    return picture("Card", "minigame_card", None, 1000, 640)


def start_popup(sprite, play):
    return obj("Start Popup", None, children=[
        veil(DIM), card(),
        picture("Picture", sprite, [0, 100], 300, 300),
        bound("Play", "minigame_play", [0, -175], 250, play),
    ], active=False)


def win_panel(cont, home, at=(0, 0, 1)):
    x, y, s = at
    place = None if (x, y) == (0, 0) else [x, y]
    return obj("Win Panel", place, scale=None if s == 1 else [s, s, 1], children=[
        veil(CLEAR), card(),
        picture("Stars", "minigame_stars", [0, 185], 468, 180),
        picture("Trophy", "minigame_trophy", [0, 20], 240, 240),
        bound("Home", "minigame_home", LEFT, BUTTON, home),
        bound("Continue", "minigame_continue", RIGHT, BUTTON, cont),
    ], active=False)


def fail_panel(home, retry):
    return obj("Fail Panel", None, children=[
        veil(DIM), card(),
        picture("Picture", "minigame_oops", [0, 70], 280, 280),
        bound("Home", "minigame_home", LEFT, BUTTON, home),
        bound("Retry", "minigame_retry", RIGHT, BUTTON, retry),
    ], active=False)


def confetti(position, z, game):
    burst, lifetime, (aimed, round_), (start, end) = BURSTS.get(game, BURST)
    kids = []
    for name, (x, y), turn, spread, color in CONFETTI:
        o = obj(name, [x, y, z])
        if turn:
            o["rotation"] = turn
        o["components"] = [{
            "type": "ParticleSystem", "duration": 1, "loop": False, "playOnAwake": False,
            "rate": 0, "burst": burst, "lifetime": lifetime,
            "startSpeed": aimed if spread < 90 else round_,
            "spread": spread, "radius": 0.3, "startSize": start, "endSize": end,
            "startColor": color, "endColor": color[:3] + [0], "gravity": 4,
            "maxParticles": 80, "sprite": "minigame_confetti", "sortingLayer": "Drag_Layer",
            "sortingOrder": 6000,
        }]
        kids.append(o)
    return obj("Celebration", position, children=kids)


# --- putting it in ----------------------------------------------------------------------------

def insert(text, items, begin, end, objects, indent_if_empty):
    """Writes `objects` last in the list `items` (a parsed span), between the markers."""
    if items.items:
        last = items.items[-1]
        line = text.rindex("\n", 0, last.start) + 1
        lead = text[line:last.start]
        indent = lead if not lead.strip() else " " * (len(lead) - len(lead.lstrip()) + 4)
        at, sep = last.end, ","
    else:
        indent, at, sep = indent_if_empty, items.start + 1, ""
    body = f"{sep}\n{indent}{begin}\n"
    body += ",\n".join(indent + dumps(o, len(indent)) for o in objects)
    body += f"\n{indent}{end}"
    rest = text[at:]
    if not rest.startswith("\n"):
        rest = "\n" + indent[:-2] + rest.lstrip(" \t")
    return text[:at] + body + rest


def root_object(text, name):
    root = parse(text)
    for o in root.items["objects"].items:
        if o.items.get("name") and o.items["name"].value == name:
            return o
    raise SystemExit(f"no root object named \"{name}\"")


def write(args):
    with open(args.scene, encoding="utf-8") as f:
        text = f.read()
    text = coin_ui.without_block(coin_ui.without_block(text, UI_BEGIN, UI_END), WORLD_BEGIN,
                                 WORLD_END)

    canvas = root_object(text, "Canvas")
    children = canvas.items.get("children")
    if children is None or not children.items:
        raise SystemExit(f"{args.scene}: the Canvas has no children to write after")
    ui = [coin_ui.wallet(), start_popup(args.picture or PICTURES[args.game], args.play),
          win_panel(args.cont, args.home, tuple(whole(v) for v in args.win_at))]
    if not args.no_fail:
        ui.append(fail_panel(args.fail_home or args.home, args.retry))
    text = insert(text, children, UI_BEGIN, UI_END, ui, "")

    x, y = (whole(v) for v in args.confetti_at)
    if args.confetti_under:
        holder = root_object(text, args.confetti_under).items.get("children")
        if holder is None:
            raise SystemExit(f"{args.scene}: give \"{args.confetti_under}\" a \"children\" list")
        lines = [confetti([x, y, 10], 0, args.game)]
        text = insert(text, holder, WORLD_BEGIN, WORLD_END, lines, " " * 8)
    else:
        lines = [confetti([x, y], 0, args.game)]
        text = insert(text, parse(text).items["objects"], WORLD_BEGIN, WORLD_END, lines, "    ")

    with open(args.scene, "w", encoding="utf-8") as f:
        f.write(text)
    print(f"{args.scene}: mini-game UI written")


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("scene")
    p.add_argument("--game", required=True, choices=sorted(PICTURES))
    p.add_argument("--picture")
    for name, dest in (("--play", "play"), ("--continue", "cont"), ("--home", "home"),
                       ("--fail-home", "fail_home"), ("--retry", "retry")):
        p.add_argument(name, dest=dest, nargs=2, metavar=("TARGET", "METHOD"))
    p.add_argument("--confetti-at", nargs=2, type=float, default=[0.0, 0.0], metavar=("X", "Y"))
    p.add_argument("--confetti-under")
    p.add_argument("--no-fail", action="store_true")
    p.add_argument("--win-at", nargs=3, type=float, default=[0.0, 0.0, 1.0],
                   metavar=("X", "Y", "SCALE"))
    write(p.parse_args())
    return 0


if __name__ == "__main__":
    sys.exit(main())
