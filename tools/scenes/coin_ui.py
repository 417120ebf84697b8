#!/usr/bin/env python3
"""Writes the coin UI into a scene's Canvas. Run from the repository's root:

    python3 tools/scenes/coin_ui.py "content/scenes/Main Scene.json" [more scenes]

What it writes goes last among the Canvas's children (so that it draws over the scene's own UI
and its popups catch the touches first), between marker comments, and is replaced on every run;
everything else in the file stays as it is. Under "Canvas":
- "Coins Panel" (CoinSystem): the coin, "Coins Text" (the balance) and "Coins Label" (the
  floating +N / -N, hidden);
- "Video Button": its "Picture" bobs (clip VideoButtonBob); a press offers a video;
- "Games Button": opens the carousel;
- "Carousel Sounds": the carousel's audio source;
- "Stars": the burst played at an item when it is bought;
- "Coin Popups" (RewardedVideoScript) with the popups "Video Offer", "No Internet",
  "Video Not Available", "Not Enough Coins", "Purchase Confirmation", "Hint" and
  "Level Unlock", all hidden;
- "Mini Games" (hidden): a veil and "Carousel" (MiniGameSelection, closed at y scale 0) with
  its "Slots", "Icons" (one per game), "Back", "Next" and "Close".
Positions are canvas units from the screen's centre, kept inside the middle 3:2 of a 16:9
screen and clear of the home and character buttons and of where the camera's pans start.
"""

import json
import sys

BEGIN = "// The coin UI (written by tools/scenes/coin_ui.py)."
END = "// End of the coin UI."

INK = [0.294, 0.18, 0.224, 1]
VEIL = [0.294, 0.18, 0.224, 0.45]
HOST = "@/Canvas/Coin Popups"
CAROUSEL = "@/Canvas/Mini Games/Carousel"

# The carousel's games: icon name, picture, game number (what its button passes).
GAMES = [("Burger", "game_burger", 1), ("Avoid Bomb", "game_bomb", 2),
         ("Colour Match", "game_colour", 3), ("Match Card", "game_cards", 6)]
# Slot 0 is the centre, in front; next brings the icon on the right (slot 3) into the centre,
# so slot 1 is on the left and slot 2 behind the centre, peeking over it.
SLOTS = [[0, -90], [-360, -30], [0, 125], [360, -30]]
SLOT_SCALE = {0: 1.5, 2: 1.0}  # the others 1.2
ICON_SIZE = 220
# The open panel is drawn at a y scale of 0.8 (the component's); the root's 1.25 brings it back
# to the proportions it is drawn in.
ROOT_Y_SCALE = 1.25


# --- reading the scene file --------------------------------------------------------------------
# Just enough of a parser for JSON with comments to know where each value starts and ends, so
# that the file can be changed in place.

class Span:
    def __init__(self, start, end, value, items=None):
        self.start, self.end, self.value, self.items = start, end, value, items


def skip(text, i):
    while i < len(text):
        if text[i] in " \t\r\n":
            i += 1
        elif text.startswith("//", i):
            i = text.find("\n", i)
            i = len(text) if i < 0 else i
        elif text.startswith("/*", i):
            i = text.index("*/", i) + 2
        else:
            break
    return i


def parse(text, i=0):
    i = skip(text, i)
    start, c = i, text[i]
    if c in "{[":
        close = "}" if c == "{" else "]"
        items, i = ({} if c == "{" else []), skip(text, i + 1)
        while text[i] != close:
            if c == "{":
                key = parse(text, i)
                i = skip(text, key.end)
                assert text[i] == ":", f"':' expected at {i}"
                val = parse(text, i + 1)
                items[key.value] = val
            else:
                val = parse(text, i)
                items.append(val)
            i = skip(text, val.end)
            if text[i] == ",":
                i = skip(text, i + 1)
        return Span(start, i + 1, None, items)
    if c == '"':
        value, end = json.JSONDecoder().raw_decode(text, i)
        return Span(start, end, value)
    j = i
    while j < len(text) and text[j] not in ",]} \t\r\n/":
        j += 1
    return Span(start, j, json.loads(text[i:j]))


def canvas_children(text):
    root = parse(text)
    for obj in root.items["objects"].items:
        if obj.items.get("name") and obj.items["name"].value == "Canvas":
            return obj.items["children"]
    raise SystemExit("no root object named \"Canvas\"")


# --- writing JSON the way the scenes are written ---------------------------------------------

WIDTH = 100


def dumps(x, indent, lead=0):
    """x as JSON at `indent`, on one line when it fits."""
    flat = json.dumps(x, separators=(", ", ": "), ensure_ascii=False)
    if len(flat) + indent + lead <= WIDTH or not isinstance(x, (dict, list)):
        return flat
    pad = " " * (indent + 2)
    if isinstance(x, list):
        return "[\n" + ",\n".join(pad + dumps(v, indent + 2) for v in x) + "\n" + " " * indent + "]"
    items = []
    for k, v in x.items():
        key = json.dumps(k) + ": "
        items.append(pad + key + dumps(v, indent + 2, len(key)))
    return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"


# --- what is written ---------------------------------------------------------------------------

def obj(name, position=None, components=(), children=(), active=True, scale=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    if position is not None:
        o["position"] = position
    if scale is not None:
        o["scale"] = scale
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def rect(w, h):
    return {"type": "UiRect", "size": [w, h]}


def image(sprite=None, color=None, raycast=True):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    if not raycast:
        c["raycastTarget"] = False
    return c


def picture(name, sprite, position, w, h):
    return obj(name, position, [rect(w, h), image(sprite, raycast=False)])


def text(name, position, w, h, words, size):
    return obj(name, position, [rect(w, h), {"type": "Text", "text": words, "fontSize": size,
                                             "color": INK}])


def button(name, sprite, position, size, target=None, method=None, argument=None,
           interactable=True, scale=None):
    comps = [rect(size, size), image(sprite), {"type": "Button"}]
    if not interactable:
        comps[2]["interactable"] = False
    if method:
        action = {"type": "ButtonAction", "target": target, "method": method}
        if argument is not None:
            action["argument"] = argument
        comps.append(action)
    return obj(name, position, comps, scale=scale)


def veil():
    # Covers the screen: while a popup shows, touches go to it and never to what is under it.
    return obj("Veil", None, [rect(4000, 1400), image(color=VEIL)])


def popup(name, pictures, words, buttons, with_veil=True):
    kids = ([veil()] if with_veil else []) + [picture("Card", "coin_popup", None, 1000, 640)]
    kids += pictures + [text("Label", [0, -75], 900, 80, words, 50)] + buttons
    return obj(name, None, children=kids, active=False)


YES, NO, OK = [-150, -205], [150, -205], [0, -205]
CORNER = [440, 255]
PICTURE = [0, 95]


def popups():
    return obj("Coin Popups", None, [{
        "type": "RewardedVideoScript",
        "videoAdButton": "@/Canvas/Video Button",
        "minX": 560, "maxX": 720, "minY": 240, "maxY": 360, "speed": 1,
        "NoInternetPopUp": HOST + "/No Internet",
        "RewardedVideoNotAvailablePopUp": HOST + "/Video Not Available",
        "notEnoughCoinsPopup": HOST + "/Not Enough Coins",
        "purchaseConfirmationPopup": HOST + "/Purchase Confirmation",
        "videoAdPopUp": HOST + "/Video Offer",
        "hintPopup": HOST + "/Hint",
        "levelUnlockPopup": HOST + "/Level Unlock",
        "coinsToAward": 50,
        "gameSelection": CAROUSEL + "#MiniGameSelection",
        "purchaseCoinButton": HOST + "/Purchase Confirmation/Yes#Button",
        "starParticlesUnlocking": "@/Canvas/Stars#ParticleSystem",
    }], [
        popup("Video Offer", [picture("Picture", "popup_video", PICTURE, 392, 280)],
              "Watch a video, win 50 coins!",
              [button("Yes", "yes_button", YES, 190, HOST, "YesPressed"),
               button("No", "no_button", NO, 190, HOST, "NoPressed")]),
        popup("No Internet", [picture("Picture", "popup_no_internet", PICTURE, 260, 260)],
              "No internet just now.",
              [button("OK", "yes_button", OK, 190, HOST, "OKButtonPressedForNoInternet")]),
        popup("Video Not Available", [picture("Picture", "popup_no_video", PICTURE, 392, 280)],
              "No video just now. Try later!",
              [button("OK", "yes_button", OK, 190, HOST,
                      "OkButtonPressedForRewardedVideoNotAvailable")]),
        popup("Not Enough Coins", [picture("Picture", "popup_empty_jar", PICTURE, 270, 270)],
              "Not enough coins yet!",
              [button("Close", "close_button", CORNER, 130, HOST, "NoPressed")]),
        # Its Yes buys the item that opened it: the item sets the button's action itself.
        popup("Purchase Confirmation",
              [picture("Padlock", "padlock", [-110, 95], 180, 218),
               picture("Coin", "coin", [110, 85], 170, 170)],
              "Open it with your coins?",
              [button("Yes", "yes_button", YES, 190),
               button("No", "no_button", NO, 190, HOST, "NoPressed")]),
        popup("Hint",
              [picture("Video", "video_button", [-220, 95], 190, 190),
               picture("Arrow", "arrow_next", [0, 95], 110, 110),
               picture("Coin", "coin", [220, 95], 180, 180)],
              "Watch videos to win coins!",
              [button("Close", "close_button", CORNER, 130, HOST, "NoPressed")]),
        # Shown by nothing yet; a passing note, so it holds no touches.
        popup("Level Unlock", [picture("Picture", "padlock_open", PICTURE, 200, 243)],
              "Hooray, it's open!", [], with_veil=False),
    ])


def wallet():
    return obj("Coins Panel", [-330, 425], [
        rect(340, 120), image("coins_panel", raycast=False),
        {"type": "CoinSystem", "coinsText": "@/Canvas/Coins Panel/Coins Text",
         "custumAnimationText": "@/Canvas/Coins Panel/Coins Label"},
    ], [
        picture("Coin", "coin", [-110, 2], 104, 104),
        text("Coins Text", [50, -2], 200, 90, "0", 62),
        # Floats beside the panel; the wallet moves it between y 0 and 20 and colours it.
        obj("Coins Label", [250, 0], [rect(200, 90), {"type": "Text", "text": "+50",
                                                      "fontSize": 64, "color": [0, 1, 0, 1]}],
            active=False),
    ])


def video_button():
    return obj("Video Button", [640, 300], [
        rect(170, 170), {"type": "Button"},
        {"type": "ButtonAction", "target": HOST, "method": "VideoAdButtonPressed"},
    ], [obj("Picture", None, [rect(170, 170), image("video_button"),
                              {"type": "SimpleAnimation", "clip": "VideoButtonBob"}])])


def stars():
    # In the world, moved to an item when it is bought.
    return obj("Stars", None, [{
        "type": "ParticleSystem", "duration": 1, "loop": False, "playOnAwake": False,
        "rate": 0, "burst": 28, "lifetime": 1.1, "startSpeed": 3.2, "spread": 180,
        "radius": 0.4, "startSize": 0.55, "endSize": 0.12,
        "startColor": [1, 0.86, 0.25, 1], "endColor": [1, 1, 1, 0], "gravity": 2.5,
        "maxParticles": 60, "sprite": "sparkle_star", "sortingLayer": "Drag_Layer",
        "sortingOrder": 5000,
    }])


def carousel():
    icons = []
    # Siblings in the order the slots draw: the one behind first, the centre last.
    for slot in (3, 2, 1, 0):
        name, sprite, number = GAMES[slot]
        s = SLOT_SCALE.get(slot, 1.2)
        icons.append(button(name, sprite, SLOTS[slot], ICON_SIZE, CAROUSEL, "GameIconClicked",
                            number, interactable=slot == 0, scale=[s, s, 1]))
    return obj("Mini Games", None, children=[
        veil(),
        obj("Carousel", None, [
            rect(1400, 760), image("carousel_panel"),
            {"type": "MiniGameSelection",
             "positions": [f"{CAROUSEL}/Slots/Slot {k}" for k in range(len(SLOTS))],
             "gamesIcon": [f"{CAROUSEL}/Icons/{g[0]}" for g in GAMES],
             "currentPos": list(range(len(GAMES))),
             "miniGameAudioSource": "@/Canvas/Carousel Sounds",
             "miniGameMove": "carousel_turn", "miniGameClose": "carousel_close",
             "miniGameOpen": "carousel_open", "miniGameClick": "pick", "myIndex": 0},
        ], [
            obj("Slots", None, children=[obj(f"Slot {k}", p) for k, p in enumerate(SLOTS)]),
            obj("Icons", None, children=icons),
            button("Back", "arrow_back", [-590, -10], 150, CAROUSEL, "NextBackBtnClicked", 0),
            button("Next", "arrow_next", [590, -10], 150, CAROUSEL, "NextBackBtnClicked", 1),
            button("Close", "close_button", [630, 310], 120, CAROUSEL, "ClosePanel"),
        ], scale=[1, 0, 1]),
    ], active=False, scale=[1, ROOT_Y_SCALE, 1])


def coin_ui():
    return [
        wallet(),
        video_button(),
        button("Games Button", "games_button", [-720, 300], 170, HOST, "OpenMiniGameSelection"),
        obj("Carousel Sounds", None, [{"type": "AudioSource"}]),
        stars(),
        popups(),
        carousel(),
    ]


# --- putting it in ----------------------------------------------------------------------------

def without_block(text, begin=BEGIN, end=END):
    if begin not in text:
        return text
    a = text.index(begin)
    b = text.index(end, a) + len(end)
    # Back over the comma that joined the block to the children before it.
    while text[a - 1] in " \t\r\n":
        a -= 1
    if text[a - 1] == ",":
        a -= 1
    return text[:a] + text[b:]


def write(scene):
    with open(scene, encoding="utf-8") as f:
        text = without_block(f.read())
    children = canvas_children(text)
    if not children.items:
        raise SystemExit(f"{scene}: the Canvas has no children to write after")
    last = children.items[-1]
    line = text.rindex("\n", 0, last.start) + 1
    lead = text[line:last.start]
    indent = lead if not lead.strip() else " " * (len(lead) - len(lead.lstrip()) + 4)
    body = f",\n{indent}{BEGIN}\n"
    body += ",\n".join(indent + dumps(o, len(indent)) for o in coin_ui())
    body += f"\n{indent}{END}"
    rest = text[last.end:]
    if not rest.startswith("\n"):
        # What closed the Canvas on the last child's line goes to a line of its own.
        rest = "\n" + indent[:-2] + rest.lstrip(" \t")
    text = text[:last.end] + body + rest
    with open(scene, "w", encoding="utf-8") as f:
        f.write(text)
    print(f"{scene}: coin UI written into the Canvas")


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    for scene in sys.argv[1:]:
        write(scene)
    return 0


if __name__ == "__main__":
    sys.exit(main())
