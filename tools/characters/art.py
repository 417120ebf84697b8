"""The characters' art: body parts, dresses, shoes, the clothes rack, the stool, the panel.

Each picture is drawn in a region of the character's own space (pixels, y up, the feet at
y = 0, 100 pixels to a world unit) and written as an SVG of that region's size, so that every
part of one body lines up when its mesh sits at the part's pivot.
"""

OUTLINE = "#4b2e39"
BLUSH = "#ff8fa3"


class Canvas:
    """An SVG over the region x0..x1, y0..y1 of character space (y up)."""

    def __init__(self, x0, y0, x1, y1, zoom=1.0):
        self.x0, self.y0, self.x1, self.y1 = x0, y0, x1, y1
        self.zoom = zoom
        self.parts = []

    @property
    def size(self):
        return (round((self.x1 - self.x0) * self.zoom), round((self.y1 - self.y0) * self.zoom))

    def pivot(self, x, y):
        w, h = self.x1 - self.x0, self.y1 - self.y0
        return [round((x - self.x0) / w, 4), round((y - self.y0) / h, 4)]

    def p(self, x, y):
        return f"{x - self.x0:g} {self.y1 - y:g}"

    def path(self, d, fill="none", stroke=OUTLINE, width=5, extra=""):
        # d: a list of ("M", x, y), ("L", x, y), ("Q", cx, cy, x, y), ("C", ...), ("Z",)
        out = []
        for cmd in d:
            op, args = cmd[0], cmd[1:]
            pts = [self.p(args[i], args[i + 1]) for i in range(0, len(args), 2)]
            out.append(op + " ".join(pts))
        s = f'<path d="{" ".join(out)}" fill="{fill}"'
        if stroke:
            s += f' stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'
        self.parts.append(s + f" {extra}/>")

    def ellipse(self, x, y, rx, ry, fill, stroke=OUTLINE, width=5, rot=0, extra=""):
        cx, cy = x - self.x0, self.y1 - y
        s = f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" fill="{fill}"'
        if stroke:
            s += f' stroke="{stroke}" stroke-width="{width}"'
        if rot:
            s += f' transform="rotate({-rot:g} {cx:g} {cy:g})"'
        self.parts.append(s + f" {extra}/>")

    def circle(self, x, y, r, fill, stroke=OUTLINE, width=5, extra=""):
        self.ellipse(x, y, r, r, fill, stroke, width, 0, extra)

    def capsule(self, x, ytop, ybottom, w, fill, width=5):
        r = w / 2
        self.path([("M", x - r, ytop), ("L", x - r, ybottom), ("Q", x - r, ybottom - r, x, ybottom - r),
                   ("Q", x + r, ybottom - r, x + r, ybottom), ("L", x + r, ytop),
                   ("Q", x + r, ytop + r, x, ytop + r), ("Q", x - r, ytop + r, x - r, ytop), ("Z",)],
                  fill, width=width)

    def svg(self):
        w, h = self.size
        body = "\n  ".join(self.parts)
        if self.zoom != 1.0:
            body = f'<g transform="scale({self.zoom:g})">\n  {body}\n  </g>'
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w:g}" height="{h:g}" '
                f'viewBox="0 0 {w:g} {h:g}">\n  {body}\n</svg>\n')


def mirror(points):
    return [(-x, y) for x, y in points]


# ---------------------------------------------------------------------------------------------
# Heads and hair: one region for all three pictures, the head's centre at (0, 205).

HEAD_REGION = (-95, 105, 95, 315)
HEAD_CENTRE = (0, 205)


def head(look):
    c = Canvas(*HEAD_REGION)
    skin, shade = look["skin"], look["shade"]
    for s in (-1, 1):
        c.circle(s * 49, 200, 12, skin)
        c.path([("M", s * 46, 206), ("Q", s * 53, 200, s * 46, 194)], stroke=shade, width=4)
    c.ellipse(0, 205, 51, 49, skin)
    # A soft shade under the chin side, as the park's props have on one side.
    c.path([("M", 34, 172), ("Q", 50, 190, 48, 214), ("Q", 40, 186, 20, 166), ("Z",)], fill=shade,
           stroke=None, extra='opacity="0.6"')
    for s in (-1, 1):
        c.circle(s * 31, 186, 8.5, BLUSH, stroke=None, extra='opacity="0.55"')
    eyes = look.get("eyes", "round")
    for s in (-1, 1):
        ex = s * 18
        if eyes == "happy":
            c.path([("M", ex - 8, 199), ("Q", ex, 211, ex + 8, 199)], width=4.5)
        else:
            c.ellipse(ex, 203, 6.5, 8.5, OUTLINE, stroke=None)
            c.circle(ex - 2, 206, 2.6, "#ffffff", stroke=None)
            if eyes == "lashes":
                c.path([("M", ex + s * 5, 209), ("L", ex + s * 10, 213)], width=3)
                c.path([("M", ex + s * 6, 205), ("L", ex + s * 11, 207)], width=3)
        if look.get("brows"):
            c.path([("M", ex - 7, 219), ("Q", ex, 223, ex + 7, 219)], stroke=look["brows"], width=3.5)
    if look.get("freckles"):
        for s in (-1, 1):
            for dx, dy in ((-4, 2), (3, 4), (1, -3)):
                c.circle(s * 30 + dx, 190 + dy, 1.6, "#c47a4a", stroke=None)
    c.path([("M", -3, 195), ("Q", 0, 191, 3, 195)], stroke=shade, width=3)
    mouth = look.get("mouth", "smile")
    if mouth == "open":
        c.path([("M", -12, 184), ("Q", 0, 166, 12, 184), ("Z",)], fill="#c2405a", width=3.5)
        c.path([("M", -6, 177), ("Q", 0, 173, 6, 177), ("Q", 0, 171, -6, 177), ("Z",)], fill="#ff8fa3",
               stroke=None)
    elif mouth == "grin":
        c.path([("M", -14, 184), ("Q", 0, 168, 14, 184), ("Z",)], fill="#ffffff", width=3.5)
    else:
        c.path([("M", -11, 182), ("Q", 0, 173, 11, 182)], width=4)
    if look.get("glasses"):
        for s in (-1, 1):
            c.circle(s * 18, 203, 13, "#ffffff", width=4, extra='fill-opacity="0.25"')
        c.path([("M", -5, 205), ("Q", 0, 209, 5, 205)], width=4)
        for s in (-1, 1):
            c.path([("M", s * 31, 206), ("L", s * 47, 210)], width=4)
    return c


def fringe_cap(c, colour, top=262, temple=195, bumps=5, depth=12, line=222):
    """The hair over the top of the head, ending in a scalloped fringe."""
    d = [("M", -53, temple), ("Q", -60, top, 0, top), ("Q", 60, top, 53, temple)]
    xs = [44 - i * 88 / bumps for i in range(bumps + 1)]
    for i in range(bumps):
        a, b = xs[i], xs[i + 1]
        d.append(("Q", (a + b) / 2, line - depth if i % 2 else line + depth, b, line + (3 if i % 2 else -3)))
    d.append(("Q", -52, 212, -53, temple))
    d.append(("Z",))
    c.path(d, fill=colour)


def shine(c, x, y, rx=14, ry=5, rot=20):
    c.ellipse(x, y, rx, ry, "#ffffff", stroke=None, rot=rot, extra='opacity="0.35"')


def hair_front(look):
    c = Canvas(*HEAD_REGION)
    col, dark = look["hair"], look["hair_dark"]
    style = look["style"]
    if style == "pigtails":
        fringe_cap(c, col, bumps=6)
        for s in (-1, 1):
            c.circle(s * 52, 222, 7, look.get("tie", "#4aa8f0"), width=4)
    elif style == "puffs":
        c.path([("M", -53, 200), ("Q", -58, 258, 0, 258), ("Q", 58, 258, 53, 200), ("Q", 46, 232, 30, 236),
                ("Q", 20, 230, 10, 238), ("Q", 0, 230, -10, 238), ("Q", -20, 230, -30, 236),
                ("Q", -46, 232, -53, 200), ("Z",)], fill=col)
        c.path([("M", -18, 248), ("Q", 0, 254, 18, 248)], stroke=dark, width=3.5)
    elif style == "long":
        c.path([("M", -54, 196), ("Q", -60, 262, 0, 262), ("Q", 60, 262, 54, 196), ("Q", 50, 226, 30, 232),
                ("Q", 0, 236, -20, 228), ("Q", -40, 214, -54, 196), ("Z",)], fill=col)
        c.path([("M", -48, 226), ("Q", 0, 268, 48, 226)], stroke=look.get("band", "#ff6f91"), width=9)
        c.path([("M", -48, 226), ("Q", 0, 268, 48, 226)], stroke=OUTLINE, width=2.5, extra='opacity="0.6"')
    elif style == "messy":
        d = [("M", -53, 198), ("Q", -62, 250, -36, 262), ("L", -30, 276), ("L", -16, 264), ("L", -4, 282),
             ("L", 8, 265), ("L", 24, 278), ("L", 30, 260), ("Q", 62, 250, 53, 198), ("Q", 44, 222, 30, 226),
             ("Q", 18, 216, 4, 228), ("Q", -14, 218, -26, 228), ("Q", -42, 222, -53, 198), ("Z",)]
        c.path(d, fill=col)
    elif style == "crop":
        c.path([("M", -51, 206), ("Q", -56, 258, 0, 257), ("Q", 56, 258, 51, 206), ("Q", 44, 230, 26, 236),
                ("Q", 0, 240, -26, 236), ("Q", -44, 230, -51, 206), ("Z",)], fill=col)
    elif style == "sidepart":
        c.path([("M", -53, 200), ("Q", -60, 260, 0, 262), ("Q", 60, 260, 53, 200), ("Q", 48, 222, 36, 226),
                ("Q", 10, 232, -12, 226), ("Q", -30, 220, -38, 232), ("Q", -48, 222, -53, 200), ("Z",)], fill=col)
        c.path([("M", -12, 226), ("Q", -2, 248, 20, 258)], stroke=dark, width=3.5)
    elif style == "spiky":
        d = [("M", -53, 200), ("L", -62, 236), ("L", -46, 240), ("L", -50, 264), ("L", -28, 258),
             ("L", -22, 284), ("L", -4, 266), ("L", 8, 290), ("L", 18, 266), ("L", 38, 280), ("L", 36, 256),
             ("L", 58, 256), ("L", 50, 236), ("L", 62, 230), ("L", 53, 200), ("Q", 44, 222, 26, 228),
             ("L", 14, 218), ("L", 2, 230), ("L", -10, 218), ("L", -24, 230), ("Q", -44, 222, -53, 200), ("Z",)]
        c.path(d, fill=col)
    elif style == "curly":
        for x, y, r in ((-44, 222, 14), (-34, 244, 16), (-14, 258, 17), (10, 260, 17), (32, 248, 16),
                        (46, 226, 14), (-22, 236, 13), (20, 238, 13), (0, 244, 14)):
            c.circle(x, y, r, col, width=4.5)
        for x, y in ((-30, 246), (6, 256), (34, 232)):
            c.path([("M", x - 5, y), ("Q", x, y + 6, x + 5, y)], stroke=dark, width=3)
    if style != "curly":
        shine(c, -24, 250)
    return c


def hair_back(look):
    c = Canvas(*HEAD_REGION)
    col, dark = look["hair"], look["hair_dark"]
    style = look["style"]
    if style == "pigtails":
        for s in (-1, 1):
            c.ellipse(s * 66, 196, 17, 32, col, rot=s * 25)
            c.path([("M", s * 60, 180), ("Q", s * 70, 196, s * 66, 212)], stroke=dark, width=3)
    elif style == "puffs":
        for s in (-1, 1):
            c.circle(s * 44, 262, 28, col)
            c.path([("M", s * 34, 270), ("Q", s * 46, 278, s * 56, 266)], stroke=dark, width=3.5)
    elif style == "long":
        c.path([("M", -56, 222), ("Q", -72, 170, -64, 132), ("Q", -56, 118, -40, 126), ("Q", 0, 116, 40, 126),
                ("Q", 56, 118, 64, 132), ("Q", 72, 170, 56, 222), ("Z",)], fill=col)
        c.path([("M", -52, 160), ("Q", -56, 140, -48, 130)], stroke=dark, width=3.5)
        c.path([("M", 52, 160), ("Q", 56, 140, 48, 130)], stroke=dark, width=3.5)
    else:
        # Short hair: a little of it shows around the ears.
        c.path([("M", -52, 214), ("Q", -58, 236, -48, 246), ("L", 48, 246), ("Q", 58, 236, 52, 214), ("Z",)],
               fill=col)
    return c


# ---------------------------------------------------------------------------------------------
# The torso region: neck, dresses and outfits, the spine at (0, 95).

TORSO_REGION = (-78, 38, 78, 176)
SPINE = (0, 95)


def torso(look):
    c = Canvas(*TORSO_REGION)
    c.path([("M", -11, 170), ("L", -11, 140), ("L", 11, 140), ("L", 11, 170), ("Z",)], fill=look["skin"])
    c.path([("M", -11, 160), ("Q", 0, 152, 11, 160), ("L", 11, 150), ("Q", 0, 144, -11, 150), ("Z",)],
           fill=look["shade"], stroke=None, extra='opacity="0.7"')
    return c


def dress_outline():
    return [("M", -28, 152), ("L", -12, 156), ("Q", 0, 142, 12, 156), ("L", 28, 152), ("Q", 30, 128, 24, 104),
            ("Q", 40, 80, 52, 56), ("Q", 0, 44, -52, 56), ("Q", -40, 80, -24, 104), ("Q", -30, 128, -28, 152),
            ("Z",)]


DRESSES = [
    # name, main colour, dark, trim
    {"name": "dress_pink", "main": "#ff8fc0", "dark": "#e0609c", "trim": "#ffffff", "pattern": "dots"},
    {"name": "dress_yellow", "main": "#ffd23f", "dark": "#eaa91c", "trim": "#ff8f3f", "pattern": "flowers"},
    {"name": "dress_lilac", "main": "#b89cf0", "dark": "#8f6fd8", "trim": "#ffe066", "pattern": "star"},
    {"name": "dress_mint", "main": "#7fe0c0", "dark": "#3fb894", "trim": "#ffffff", "pattern": "stripes"},
]


def dress_pattern(c, d, ox=0, oy=0, k=1.0):
    """The dress's decoration, around the hem, in a space moved by (ox, oy) and scaled by k."""
    def P(x, y):
        return ox + x * k, oy + y * k
    pat = d["pattern"]
    if pat == "dots":
        for x, y in ((-30, 66), (-10, 72), (12, 64), (32, 70), (-20, 88), (2, 90), (22, 86), (-2, 120),
                     (-14, 136), (14, 134)):
            c.circle(*P(x, y), 4.5 * k, d["trim"], stroke=None)
    elif pat == "flowers":
        for x, y in ((-28, 68), (4, 66), (30, 72), (-12, 90), (16, 92)):
            fx, fy = P(x, y)
            for a in range(5):
                import math
                ang = a * 2 * math.pi / 5
                c.circle(fx + 5 * k * math.cos(ang), fy + 5 * k * math.sin(ang), 3.6 * k, "#ffffff", stroke=None)
            c.circle(fx, fy, 3 * k, d["trim"], stroke=None)
    elif pat == "star":
        import math
        cx, cy = P(0, 124)
        pts = []
        for i in range(10):
            r = (11 if i % 2 == 0 else 5) * k
            a = math.pi / 2 + i * math.pi / 5
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        c.path([("M",) + pts[0]] + [("L",) + q for q in pts[1:]] + [("Z",)], fill=d["trim"], width=3 * k)
        for x, y in ((-26, 66), (24, 70), (0, 62)):
            c.circle(*P(x, y), 3.5 * k, d["trim"], stroke=None)
    elif pat == "stripes":
        for y0 in (60, 74):
            a, b = P(-50, y0), P(50, y0)
            c.path([("M",) + a, ("Q",) + P(0, y0 - 10) + b], stroke=d["trim"], width=5 * k)


def dress_worn(d):
    c = Canvas(*TORSO_REGION)
    for s in (-1, 1):
        c.ellipse(s * 34, 144, 15, 12, d["main"])
    c.path(dress_outline(), fill=d["main"])
    c.path([("M", 24, 104), ("Q", 40, 80, 50, 58), ("Q", 30, 54, 22, 54), ("Q", 30, 80, 14, 104), ("Z",)],
           fill=d["dark"], stroke=None, extra='opacity="0.5"')
    c.path([("M", -24, 104), ("Q", 0, 98, 24, 104)], stroke=d["dark"], width=5)
    if d["pattern"] == "stripes":
        c.path([("M", -12, 156), ("Q", -16, 144, -4, 142), ("L", 0, 148), ("L", 4, 142), ("Q", 16, 144, 12, 156),
                ("Q", 0, 146, -12, 156), ("Z",)], fill=d["trim"], width=3.5)
    dress_pattern(c, d)
    c.path(dress_outline(), width=5)
    return c


def folded_pattern(c, d):
    """The dress's decoration on the skirt between the sash and the fold."""
    import math
    pat = d["pattern"]
    if pat == "dots":
        for x, y in ((-28, -9), (-10, -6), (10, -9), (28, -6), (-20, 16), (20, 16), (0, -27), (-26, -26),
                     (26, -26)):
            c.circle(x, y, 3.6, d["trim"], stroke=None)
    elif pat == "flowers":
        for x, y in ((-24, -8), (2, -7), (28, -9), (-14, -26), (18, -26)):
            for a in range(5):
                ang = a * 2 * math.pi / 5
                c.circle(x + 4 * math.cos(ang), y + 4 * math.sin(ang), 3, "#ffffff", stroke=None)
            c.circle(x, y, 2.5, d["trim"], stroke=None)
    elif pat == "star":
        pts = []
        for i in range(10):
            r = 9 if i % 2 == 0 else 4
            a = math.pi / 2 + i * math.pi / 5
            pts.append((r * math.cos(a), -8 + r * math.sin(a)))
        c.path([("M",) + pts[0]] + [("L",) + q for q in pts[1:]] + [("Z",)], fill=d["trim"], width=2.5)
        for x, y in ((-26, -8), (26, -8), (-16, -26), (16, -26)):
            c.circle(x, y, 3, d["trim"], stroke=None)
    elif pat == "stripes":
        for y0, x0 in ((-7, 38), (-26, 47)):
            c.path([("M", -x0, y0), ("Q", 0, y0 - 7, x0, y0)], stroke=d["trim"], width=4)


def dress_folded(d):
    # Laid flat with its hem turned up over the skirt: collar, puff sleeves, the sash and its
    # bow, the fold across the skirt, and the dress's own pattern, so it reads as a dress.
    c = Canvas(-62, -40, 62, 40, zoom=1.25)
    for s in (-1, 1):
        c.ellipse(s * 36, 22, 15, 11, d["main"], rot=-s * 15)
    body = [("M", -15, 31), ("L", -29, 29), ("Q", -33, 18, -28, 6), ("Q", -44, -12, -53, -30),
            ("Q", 0, -38, 53, -30), ("Q", 44, -12, 28, 6), ("Q", 33, 18, 29, 29), ("L", 15, 31),
            ("Q", 0, 16, -15, 31), ("Z",)]
    c.path(body, fill=d["main"])
    c.path([("M", 28, 6), ("Q", 44, -12, 53, -30), ("Q", 40, -33, 32, -33), ("Q", 34, -12, 18, 6), ("Z",)],
           fill=d["dark"], stroke=None, extra='opacity="0.45"')
    # The hem turned up: a band of the skirt's back, the fold along its top.
    hem = [("M", -50, -25), ("Q", 0, -33, 50, -25), ("Q", 48, -20, 46, -16), ("Q", 0, -23, -46, -16),
           ("Q", -48, -20, -50, -25), ("Z",)]
    c.path(hem, fill=d["dark"], stroke=None, extra='opacity="0.55"')
    folded_pattern(c, d)
    c.path([("M", -46, -16), ("Q", 0, -23, 46, -16)], width=3.5)
    c.path([("M", -30, -20), ("Q", -10, -24, 8, -22)], stroke="#ffffff", width=3, extra='opacity="0.5"')
    # The sash and its bow.
    c.path([("M", -29, 9), ("Q", 0, 3, 29, 9), ("L", 28, 1), ("Q", 0, -5, -28, 1), ("Z",)], fill=d["dark"],
           width=3.5)
    for s in (-1, 1):
        c.path([("M", 0, 4), ("L", s * 12, 11), ("L", s * 12, -3), ("Z",)], fill=d["trim"], width=3)
    c.circle(0, 4, 4, d["trim"], width=3)
    # A round collar in two halves at the neckline.
    for s in (-1, 1):
        c.path([("M", s * 15, 31), ("Q", s * 20, 20, s * 9, 16), ("Q", s * 3, 17, 0, 21), ("Q", s * 8, 24, s * 15, 31),
                ("Z",)], fill=d["trim"], width=3.5)
    c.path(body, width=4.5)
    return c


def dress_unfolded(d):
    # On a hanger: the hook at the top is the picture's pivot.
    c = Canvas(-68, -160, 68, 6)
    k = 1.15
    oy = -150 - 50 * k
    def P(x, y):
        return x * k, oy + y * k
    for s in (-1, 1):
        c.ellipse(*P(s * 34, 144), 15 * k, 12 * k, d["main"])
    c.path([(cmd[0],) + sum((P(cmd[i], cmd[i + 1]) for i in range(1, len(cmd), 2)), ()) if len(cmd) > 1 else cmd
            for cmd in dress_outline()], fill=d["main"])
    c.path([("M",) + P(-24, 104), ("Q",) + P(0, 98) + P(24, 104)], stroke=d["dark"], width=5)
    dress_pattern(c, d, 0, oy, k)
    # The hanger over the shoulders and its hook.
    c.path([("M", -46, -22), ("L", 0, -6), ("L", 46, -22)], stroke="#c98a4b", width=9)
    c.path([("M", -46, -22), ("L", 0, -6), ("L", 46, -22)], stroke=OUTLINE, width=2.5, extra='opacity="0.7"')
    c.path([("M", 0, -6), ("L", 0, -2), ("Q", 0, 4, -5, 4), ("Q", -9, 4, -9, 0)], stroke="#8a8f99", width=4)
    return c


OUTFITS = {
    # boy outfits: tee colour, dark, shorts, decoration
    "tee_red": {"tee": "#f25c54", "dark": "#c93c36", "shorts": "#4a7fd4", "deco": "star"},
    "tee_green": {"tee": "#6cc96a", "dark": "#3f9c45", "shorts": "#d9a46a", "deco": "stripes"},
    "tee_orange": {"tee": "#ff9f43", "dark": "#e07a1c", "shorts": "#5b6478", "deco": "pocket"},
    "tee_blue": {"tee": "#4aa8f0", "dark": "#2f7fc9", "shorts": "#9aa3ad", "deco": "bolt"},
    "tee_yellow": {"tee": "#ffd23f", "dark": "#eaa91c", "shorts": "#3fa06a", "deco": "heart"},
}


def outfit_worn(o):
    c = Canvas(*TORSO_REGION)
    shorts = [("M", -27, 102), ("L", 27, 102), ("L", 31, 60), ("L", 5, 58), ("L", 0, 78), ("L", -5, 58),
              ("L", -31, 60), ("Z",)]
    c.path(shorts, fill=o["shorts"])
    for s in (-1, 1):
        c.path([("M", s * 24, 152), ("L", s * 44, 140), ("L", s * 40, 124), ("L", s * 26, 126), ("Z",)],
               fill=o["tee"])
    tee = [("M", -28, 152), ("L", -12, 156), ("Q", 0, 146, 12, 156), ("L", 28, 152), ("Q", 30, 122, 28, 92),
           ("Q", 0, 86, -28, 92), ("Q", -30, 122, -28, 152), ("Z",)]
    c.path(tee, fill=o["tee"])
    c.path([("M", 28, 150), ("Q", 30, 122, 28, 92), ("Q", 20, 90, 16, 90), ("Q", 22, 122, 18, 152), ("Z",)],
           fill=o["dark"], stroke=None, extra='opacity="0.5"')
    c.path([("M", -12, 156), ("Q", 0, 146, 12, 156)], stroke=o["dark"], width=5)
    deco = o["deco"]
    if deco == "star":
        import math
        pts = []
        for i in range(10):
            r = 11 if i % 2 == 0 else 5
            a = math.pi / 2 + i * math.pi / 5
            pts.append((r * math.cos(a), 122 + r * math.sin(a)))
        c.path([("M",) + pts[0]] + [("L",) + q for q in pts[1:]] + [("Z",)], fill="#ffe066", width=3)
    elif deco == "stripes":
        for y in (108, 124, 140):
            c.path([("M", -28, y), ("L", 28, y)], stroke="#ffffff", width=5)
    elif deco == "pocket":
        c.path([("M", 6, 132), ("L", 20, 132), ("L", 20, 118), ("Q", 13, 114, 6, 118), ("Z",)], fill=o["dark"],
               width=3)
    elif deco == "bolt":
        c.path([("M", 3, 136), ("L", -8, 118), ("L", 0, 118), ("L", -4, 104), ("L", 9, 124), ("L", 1, 124),
                ("Z",)], fill="#ffe066", width=3)
    elif deco == "heart":
        c.path([("M", 0, 110), ("Q", -16, 122, -9, 130), ("Q", -3, 134, 0, 126), ("Q", 3, 134, 9, 130),
                ("Q", 16, 122, 0, 110), ("Z",)], fill="#ff6f91", width=3)
    c.path(tee, width=5)
    return c


# ---------------------------------------------------------------------------------------------
# Limbs: one arm and one leg picture per skin tone.

ARM_REGION = (-24, -96, 24, 10)   # around the shoulder at (0, 0)
LEG_REGION = (-20, -82, 20, 8)    # around the hip joint at (0, 0)
ARM_ELBOW, ARM_WRIST, ARM_HAND = -30, -60, -74
LEG_KNEE, LEG_ANKLE = -36, -70


def arm(tone):
    c = Canvas(*ARM_REGION)
    c.capsule(0, 2, -64, 20, tone["skin"])
    c.path([("M", 5, -6), ("Q", 8, -30, 5, -58)], stroke=tone["shade"], width=4, extra='opacity="0.8"')
    c.circle(0, ARM_HAND, 13, tone["skin"])
    c.path([("M", -6, -80), ("Q", 0, -84, 6, -80)], stroke=tone["shade"], width=3)
    return c


def leg(tone):
    c = Canvas(*LEG_REGION)
    c.capsule(0, 2, -74, 20, tone["skin"])
    c.path([("M", 5, -8), ("Q", 8, -40, 5, -66)], stroke=tone["shade"], width=4, extra='opacity="0.8"')
    c.path([("M", -5, LEG_KNEE), ("Q", 0, LEG_KNEE - 4, 5, LEG_KNEE)], stroke=tone["shade"], width=3)
    return c


# ---------------------------------------------------------------------------------------------
# Shoes: worn on each foot (the ankle at (0, 0), the toe outward) and the item's pair, larger.

SHOE_REGION = (-34, -20, 34, 24)

SHOES = [
    {"name": "sneaker_red", "main": "#f25c54", "dark": "#c93c36", "sole": "#ffffff", "kind": "sneaker"},
    {"name": "boot_yellow", "main": "#ffd23f", "dark": "#eaa91c", "sole": "#4aa8f0", "kind": "boot"},
    {"name": "shoe_blue", "main": "#4a6fd4", "dark": "#2f4fa8", "sole": "#ffe066", "kind": "strap"},
]


def shoe(s, side, scale=1.0):
    # side -1: left foot, toe toward -x (outward, as the feet of a child standing face on).
    r = SHOE_REGION
    c = Canvas(r[0] * scale, r[1] * scale, r[2] * scale, r[3] * scale)
    k = scale
    def P(x, y):
        return -side * x * k, y * k
    def poly(points):
        return [("M",) + P(*points[0])] + [("L",) + P(*q) for q in points[1:]]
    kind = s["kind"]
    if kind == "boot":
        c.path([("M",) + P(-10, 20), ("L",) + P(-10, 0), ("Q",) + P(-28, 0) + P(-28, -8),
                ("Q",) + P(-28, -15) + P(-20, -15), ("L",) + P(10, -15), ("Q",) + P(10, -6) + P(10, 0),
                ("L",) + P(10, 20), ("Q",) + P(0, 24) + P(-10, 20), ("Z",)], fill=s["main"], width=4.5 * k)
        c.path([("M",) + P(-10, 14), ("Q",) + P(0, 18) + P(10, 14)], stroke=s["dark"], width=4 * k)
        c.path([("M",) + P(-27, -12), ("L",) + P(9, -12)], stroke=s["sole"], width=5 * k)
        c.circle(*P(-18, -4), 3 * k, "#ffffff", stroke=None, extra='opacity="0.6"')
    else:
        body = [("M",) + P(-12, 4), ("Q",) + P(-30, 2) + P(-30, -8), ("Q",) + P(-30, -15) + P(-22, -15),
                ("L",) + P(8, -15), ("Q",) + P(11, -15) + P(11, -8), ("Q",) + P(11, 6) + P(4, 7),
                ("Q",) + P(-4, 8) + P(-12, 4), ("Z",)]
        c.path(body, fill=s["main"], width=4.5 * k)
        c.path([("M",) + P(-29, -12), ("L",) + P(10, -12)], stroke=s["sole"], width=5 * k)
        if kind == "sneaker":
            c.path([("M",) + P(-30, -7), ("Q",) + P(-26, 2) + P(-18, 2)], stroke=s["sole"], width=4 * k)
            for x in (-10, -4, 2):
                c.path([("M",) + P(x - 2, 4), ("L",) + P(x + 3, -1)], stroke="#ffffff", width=2.5 * k)
        else:
            c.path([("M",) + P(-12, 3), ("L",) + P(5, 5)], stroke=s["dark"], width=5 * k)
            c.circle(*P(4, 4), 3 * k, s["sole"], width=2 * k)
        c.path(body, width=4.5 * k)
    return c


# ---------------------------------------------------------------------------------------------
# Props of the dressing corner and the panel.

RACK_RAIL = 206


def rack():
    c = Canvas(-176, 0, 176, 240)
    frame, dark = "#3fb8a8", "#2a8f82"
    top = RACK_RAIL
    for s in (-1, 1):
        c.path([("M", s * 156, top + 4), ("L", s * 156, 26)], width=16)
        c.path([("M", s * 156, top + 4), ("L", s * 156, 26)], stroke=frame, width=8)
        c.path([("M", s * 138, 26), ("L", s * 172, 26)], width=14)
        c.path([("M", s * 138, 26), ("L", s * 172, 26)], stroke=frame, width=6)
        c.circle(s * 138, 14, 11, "#ffd23f")
        c.circle(s * 172, 14, 11, "#ffd23f")
        c.circle(s * 156, top + 16, 14, "#ff8fc0")
        c.circle(s * 152, top + 20, 4, "#ffffff", stroke=None, extra='opacity="0.7"')
    c.path([("M", -154, top), ("L", 154, top)], width=14)
    c.path([("M", -154, top), ("L", 154, top)], stroke="#ffd23f", width=7)
    c.path([("M", -140, top + 2), ("L", 140, top + 2)], stroke="#fff3b0", width=2.5)
    c.path([("M", -156, 70), ("L", 156, 70)], stroke=OUTLINE, width=10)
    c.path([("M", -156, 70), ("L", 156, 70)], stroke=dark, width=4)
    return c


def stool():
    c = Canvas(-56, 0, 56, 96)
    for s in (-1, 1):
        c.path([("M", s * 26, 70), ("L", s * 38, 6)], width=14)
        c.path([("M", s * 26, 70), ("L", s * 38, 6)], stroke="#e0914f", width=7)
    c.path([("M", -30, 34), ("L", 30, 34)], width=9)
    c.path([("M", -30, 34), ("L", 30, 34)], stroke="#e0914f", width=3.5)
    c.path([("M", -48, 74), ("Q", -50, 92, 0, 92), ("Q", 50, 92, 48, 74), ("Q", 0, 62, -48, 74), ("Z",)],
           fill="#f25c54")
    c.path([("M", -48, 74), ("Q", 0, 62, 48, 74), ("Q", 0, 70, -48, 74), ("Z",)], fill="#c93c36", width=4)
    c.ellipse(-20, 84, 12, 3.5, "#ffffff", stroke=None, extra='opacity="0.5"')
    return c


BAR_SIZE = (2440, 260)
STAND_Y = -105  # the standing points' height on the bar


def standing_spot(c, x, y):
    """A soft round spot with two little footprints: a place on the bar to stand."""
    # The footprints sit where a character's shoes cover them.
    c.ellipse(x, y - 2, 54, 17, "#d98f45", stroke=None, extra='opacity="0.55"')
    for s in (-1, 1):
        fx = x + s * 16
        c.ellipse(fx, y + 4, 8.5, 6, "#fff3d6", stroke=None, rot=s * 12, extra='opacity="0.85"')
        for k, (dx, dy) in enumerate(((-5, 13), (0, 15), (5, 13))):
            c.circle(fx + s * dx, y + dy, 2.6 - 0.3 * k, "#fff3d6", stroke=None, extra='opacity="0.85"')


def bar(spots):
    """The panel's bar; `spots`: the x (pixels from its centre) of each standing point."""
    w, h = BAR_SIZE
    c = Canvas(-w / 2, -h / 2, w / 2, h / 2)
    x0, x1, y0, y1, r = -w / 2 + 6, w / 2 - 6, -h / 2 + 6, h / 2 - 6, 60
    outline = [("M", x0 + r, y1), ("L", x1 - r, y1), ("Q", x1, y1, x1, y1 - r), ("L", x1, y0 + r),
               ("Q", x1, y0, x1 - r, y0), ("L", x0 + r, y0), ("Q", x0, y0, x0, y0 + r), ("L", x0, y1 - r),
               ("Q", x0, y1, x0 + r, y1), ("Z",)]
    c.path(outline, fill="#ffe9b0", width=6)
    # A floor strip the characters stand on, and a soft stripe of sky above it.
    c.path([("M", x0 + 2, y0 + 70), ("L", x1 - 2, y0 + 70), ("L", x1 - 2, y0 + r), ("Q", x1 - 2, y0 + 2, x1 - r,
            y0 + 2), ("L", x0 + r, y0 + 2), ("Q", x0 + 2, y0 + 2, x0 + 2, y0 + r), ("Z",)], fill="#f2b46a",
           stroke=None)
    c.path([("M", x0, y0 + 70), ("L", x1, y0 + 70)], width=5)
    c.path([("M", x0 + 40, y1 - 22), ("L", x1 - 40, y1 - 22)], stroke="#ffffff", width=8, extra='opacity="0.6"')
    for x in spots:
        standing_spot(c, x, STAND_Y)
    c.path(outline, width=6)
    return c


def panel_button():
    c = Canvas(-80, -80, 80, 80)
    c.circle(0, 0, 72, "#ffd23f", width=6)
    c.path([("M", -50, -40), ("Q", 0, -84, 50, -40), ("Q", 0, -66, -50, -40), ("Z",)], fill="#eaa91c",
           stroke=None, extra='opacity="0.7"')
    # Two friendly faces side by side, one with pigtails.
    faces = ((-24, 4, "#f9d0a8", "#8a4f2a", True), (26, -2, "#c98b5a", "#2b1d1a", False))
    for x, y, skin, hair, girl in faces:
        if girl:
            c.circle(x - 28, y + 10, 9, hair, width=4)
            c.circle(x + 28, y + 10, 9, hair, width=4)
        c.circle(x, y, 27, skin, width=4.5)
        c.path([("M", x - 27, y + 4), ("Q", x - 26, y + 32, x, y + 30), ("Q", x + 26, y + 32, x + 27, y + 4),
                ("Q", x + 12, y + 16, x, y + 12), ("Q", x - 12, y + 18, x - 27, y + 4), ("Z",)], fill=hair,
               width=4.5)
        for s in (-1, 1):
            c.circle(x + s * 9, y - 2, 3.6, OUTLINE, stroke=None)
            c.circle(x + s * 16, y - 10, 4.5, BLUSH, stroke=None, extra='opacity="0.6"')
        c.path([("M", x - 8, y - 11), ("Q", x, y - 19, x + 8, y - 11)], width=3.5)
    c.path([("M", -44, 42), ("Q", -30, 58, -10, 62)], stroke="#fff3b0", width=7)
    return c
