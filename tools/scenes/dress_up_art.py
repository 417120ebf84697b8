"""The dress-up booth's pictures: the booth, the child on the stage and the four sets of things
to wear, drawn in the figure's own frame (pixels, y up, the origin between the feet) so that
every variant of a set shares one canvas and one pivot and lands on the body as drawn."""

OUT = "#4b2e39"
SKIN = "#f7c59f"
HAIR = "#8b5a3c"
YELLOW, PINK, HOT, PURPLE, LILAC = "#ffd23f", "#ff8fc0", "#ff6f91", "#b28dff", "#d8c8ff"
MINT, RED, SKY, BLUE, ORANGE, GREEN = "#8ee0b8", "#f25c54", "#bfefff", "#5fb8ff", "#ff9f43", "#6cc551"
WHITE, NAVY, BROWN, BLACK = "#ffffff", "#3d5a98", "#a86b3c", "#3a3a4a"

# Each kind's canvas in the figure's frame: x0, y0 (its lower left), width, height.
CANVAS = {
    "body": (-160, 0, 320, 660),
    "clothes": (-150, 150, 300, 300),
    "hats": (-150, 560, 300, 240),
    "glasses": (-125, 470, 250, 120),
    "shoes": (-115, -40, 230, 160),
}


def stroke(w=6):
    return f'stroke="{OUT}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round"'


def figure_svg(kind, body, comment):
    x0, y0, w, h = CANVAS[kind]
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'<!-- {comment} -->\n'
            f'<g transform="translate({-x0} {y0 + h}) scale(1 -1)">\n{body}\n</g>\n</svg>\n')


def pivot(kind):
    x0, y0, w, h = CANVAS[kind]
    return [round(-x0 / w, 4), round(-y0 / h, 4)]


def star(cx, cy, r, fill, w=3):
    import math
    pts = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.1f} {cy + rr * math.sin(a):.1f}")
    return f'<path d="M{" L".join(pts)} Z" fill="{fill}" {stroke(w)}/>'


# --- the child -------------------------------------------------------------------------------

def body():
    arms = "".join(
        f'<path d="M{s * 78} 400 Q{s * 112} 330 {s * 118} 250" fill="none" stroke="{OUT}" stroke-width="44" stroke-linecap="round"/>'
        f'<path d="M{s * 78} 400 Q{s * 112} 330 {s * 118} 250" fill="none" stroke="{SKIN}" stroke-width="32" stroke-linecap="round"/>'
        f'<circle cx="{s * 120}" cy="238" r="24" fill="{SKIN}" {stroke(5)}/>' for s in (-1, 1))
    legs = "".join(f'<rect x="{s}" y="20" width="38" height="230" rx="16" fill="{SKIN}" {stroke(5)}/>'
                   for s in (-50, 12))
    return f"""<ellipse cx="0" cy="0" rx="120" ry="16" fill="{OUT}" opacity="0.15"/>
{legs}{arms}
<rect x="-80" y="215" width="160" height="210" rx="40" fill="{WHITE}" {stroke(5)}/>
<rect x="-20" y="405" width="40" height="45" fill="{SKIN}" {stroke(5)}/>
<circle cx="-100" cy="525" r="20" fill="{SKIN}" {stroke(5)}/><circle cx="100" cy="525" r="20" fill="{SKIN}" {stroke(5)}/>
<circle cx="0" cy="530" r="100" fill="{SKIN}" {stroke(6)}/>
<path d="M-104 540 Q-112 652 0 652 Q112 652 104 540 Q84 596 44 582 Q20 612 -8 586 Q-46 608 -70 576 Q-92 582 -104 540 Z" fill="{HAIR}" {stroke(6)}/>
<ellipse cx="-36" cy="532" rx="11" ry="15" fill="{OUT}"/><ellipse cx="36" cy="532" rx="11" ry="15" fill="{OUT}"/>
<circle cx="-32" cy="538" r="4" fill="{WHITE}"/><circle cx="40" cy="538" r="4" fill="{WHITE}"/>
<circle cx="-64" cy="498" r="15" fill="{HOT}" opacity="0.45"/><circle cx="64" cy="498" r="15" fill="{HOT}" opacity="0.45"/>
<path d="M-32 492 Q0 458 32 492" fill="none" {stroke(6)}/>"""


# --- clothes: a top with short sleeves over the vest, and shorts or a skirt -------------------

def top(fill, to=220, extra=""):
    return (f'<path d="M-84 428 Q0 448 84 428 L118 368 L86 340 L82 {to} L-82 {to} L-86 340 L-118 368 Z" fill="{fill}" {stroke()}/>'
            + extra)


def shorts(fill):
    return f'<path d="M-84 236 L84 236 L86 168 L10 168 L0 196 L-10 168 L-86 168 Z" fill="{fill}" {stroke()}/>'


def skirt(fill, extra=""):
    return f'<path d="M-82 250 L82 250 L128 160 Q0 138 -128 160 Z" fill="{fill}" {stroke()}/>' + extra


def clothes():
    stripes = "".join(f'<path d="M{-84 + 2 * i} {400 - 34 * i} H{84 - 2 * i}" stroke="{NAVY}" stroke-width="12"/>' for i in range(1, 5))
    rainbow = [RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE]
    bands = "".join(
        f'<path d="M{-86 - 8 * i} {330 - 30 * i} H{86 + 8 * i}" stroke="{c}" stroke-width="26"/>' for i, c in enumerate(rainbow))
    tail = (f'<path d="M70 214 Q120 200 146 156 Q104 172 70 176 Z" fill="{GREEN}" {stroke(5)}/>'
            + "".join(f'<path d="M{x - 9} {y} L{x + 2} {y + 18} L{x + 11} {y - 2} Z" fill="{MINT}" {stroke(3)}/>'
                      for x, y in ((96, 196), (122, 184))))
    return [
        ("T-Shirt", "a red t-shirt with a yellow star and blue shorts",
         shorts(BLUE) + top(RED) + star(0, 330, 40, YELLOW)),
        ("Raincoat", "a yellow raincoat with big buttons",
         top(YELLOW, 160) + f'<path d="M0 428 V160" fill="none" {stroke(5)}/>'
         + "".join(f'<circle cx="22" cy="{y}" r="9" fill="{RED}" {stroke(3)}/>' for y in (380, 310, 240))),
        ("Princess Dress", "a pink princess dress with a lilac sash",
         skirt(PINK, "".join(f'<circle cx="{x}" cy="172" r="9" fill="{WHITE}" {stroke(3)}/>' for x in (-90, -45, 0, 45, 90)))
         + top(PINK, 240) + f'<rect x="-84" y="238" width="168" height="26" rx="10" fill="{LILAC}" {stroke(4)}/>'),
        ("Dino Suit", "a green dinosaur suit with a spiky tail and a tummy patch",
         tail + shorts(GREEN) + top(GREEN, 220) + f'<ellipse cx="0" cy="300" rx="50" ry="64" fill="{MINT}" {stroke(4)}/>'),
        ("Sailor Top", "a striped sailor top with navy shorts",
         shorts(NAVY) + top(WHITE, 220, stripes) + f'<path d="M-50 432 L0 372 L50 432 Z" fill="{NAVY}" {stroke(4)}/>'
         + f'<path d="M-12 380 L0 350 L12 380 Z" fill="{RED}" {stroke(3)}/>'),
        ("Rainbow Dress", "a rainbow dress with a sparkle on the chest",
         f'<clipPath id="dress"><path d="M-84 428 Q0 448 84 428 L118 368 L86 340 L82 250 L128 160 Q0 138 -128 160 L-82 250 L-86 340 L-118 368 Z"/></clipPath>'
         f'<path d="M-84 428 Q0 448 84 428 L118 368 L86 340 L82 250 L128 160 Q0 138 -128 160 L-82 250 L-86 340 L-118 368 Z" fill="{WHITE}"/>'
         f'<g clip-path="url(#dress)">{bands}</g>'
         f'<path d="M-84 428 Q0 448 84 428 L118 368 L86 340 L82 250 L128 160 Q0 138 -128 160 L-82 250 L-86 340 L-118 368 Z" fill="none" {stroke()}/>'
         + star(0, 390, 26, WHITE)),
        ("Dungarees", "orange dungarees over a white tee, a pocket on the bib",
         f'<path d="M-84 236 L84 236 L86 168 L10 168 L0 196 L-10 168 L-86 168 Z M-60 236 V330 H60 V236" fill="{ORANGE}" {stroke()}/>'
         f'<rect x="-60" y="250" width="120" height="80" rx="8" fill="{ORANGE}" {stroke(5)}/>'
         f'<path d="M-60 330 L-74 424 M60 330 L74 424" fill="none" stroke="{ORANGE}" stroke-width="16"/>'
         f'<rect x="-26" y="262" width="52" height="40" rx="6" fill="{YELLOW}" {stroke(4)}/>'
         f'<circle cx="-52" cy="322" r="8" fill="{YELLOW}" {stroke(3)}/><circle cx="52" cy="322" r="8" fill="{YELLOW}" {stroke(3)}/>'),
    ]


# --- hats: the head's top is at y 630, its sides at x -100 and 100 ----------------------------

def hats():
    return [
        ("Cap", "a red cap with its peak to the side",
         f'<path d="M-100 600 Q-100 712 0 712 Q100 712 100 600 Z" fill="{RED}" {stroke()}/>'
         f'<path d="M60 606 Q140 612 148 590 Q120 580 60 590 Z" fill="{RED}" {stroke(5)}/>'
         f'<circle cx="0" cy="714" r="10" fill="{WHITE}" {stroke(4)}/>'),
        ("Crown", "a golden crown with three gems",
         f'<path d="M-88 600 L-96 706 L-50 660 L0 730 L50 660 L96 706 L88 600 Z" fill="{YELLOW}" {stroke()}/>'
         f'<circle cx="-44" cy="626" r="11" fill="{HOT}" {stroke(3)}/><circle cx="0" cy="632" r="13" fill="{BLUE}" {stroke(3)}/><circle cx="44" cy="626" r="11" fill="{MINT}" {stroke(3)}/>'),
        ("Party Hat", "a striped party cone with a pompom",
         f'<path d="M-70 606 L0 770 L70 606 Z" fill="{SKY}" {stroke()}/>'
         f'<path d="M-48 656 L40 690 M-28 704 L22 724" stroke="{HOT}" stroke-width="14"/>'
         f'<path d="M-70 606 L0 770 L70 606 Z" fill="none" {stroke()}/>'
         f'<circle cx="0" cy="772" r="20" fill="{YELLOW}" {stroke(5)}/>'),
        ("Cowboy Hat", "a brown cowboy hat with a wide brim",
         f'<path d="M-146 612 Q-120 588 0 594 Q120 588 146 612 Q100 632 0 628 Q-100 632 -146 612 Z" fill="{BROWN}" {stroke()}/>'
         f'<path d="M-66 620 Q-74 720 -30 708 Q0 690 30 708 Q74 720 66 620 Z" fill="{BROWN}" {stroke()}/>'
         f'<path d="M-66 636 Q0 652 66 636" fill="none" stroke="{RED}" stroke-width="14"/>'),
        ("Chef Hat", "a tall white chef's hat",
         f'<rect x="-72" y="596" width="144" height="50" rx="10" fill="{WHITE}" {stroke()}/>'
         f'<path d="M-70 644 Q-118 700 -66 740 Q-40 790 0 758 Q40 790 66 740 Q118 700 70 644 Z" fill="{WHITE}" {stroke()}/>'),
        ("Wizard Hat", "a purple wizard's hat with stars",
         f'<path d="M-140 606 Q0 570 140 606 Q0 640 -140 606 Z" fill="{PURPLE}" {stroke()}/>'
         f'<path d="M-78 612 Q-20 700 30 790 Q24 730 78 612 Q0 630 -78 612 Z" fill="{PURPLE}" {stroke()}/>'
         + star(-12, 670, 18, YELLOW) + star(22, 728, 12, YELLOW)),
        ("Pirate Hat", "a pirate's hat with a golden trim and a heart",
         f'<path d="M-140 614 Q-60 740 0 700 Q60 740 140 614 Q0 640 -140 614 Z" fill="{BLACK}" {stroke()}/>'
         f'<path d="M-120 626 Q0 652 120 626" fill="none" stroke="{YELLOW}" stroke-width="10"/>'
         f'<path d="M0 648 C-30 676 -14 700 0 684 C14 700 30 676 0 648 Z" fill="{WHITE}" {stroke(3)}/>'),
    ]


# --- glasses: the eyes are at y 532, x -36 and 36 ---------------------------------------------

def glasses():
    def pair(shape, frame, lens, bridge=True):
        s = "".join(shape(x, frame, lens) for x in (-38, 38))
        if bridge:
            s += f'<path d="M-10 540 Q0 548 10 540" fill="none" stroke="{frame}" stroke-width="8"/>'
        return s + f'<path d="M-70 540 L-100 548 M70 540 L100 548" fill="none" stroke="{frame}" stroke-width="8" stroke-linecap="round"/>'

    def circle(x, frame, lens):
        return f'<circle cx="{x}" cy="534" r="30" fill="{lens}" fill-opacity="0.5" stroke="{frame}" stroke-width="9"/>'

    def square(x, frame, lens):
        return f'<rect x="{x - 32}" y="512" width="64" height="46" rx="12" fill="{lens}" stroke="{frame}" stroke-width="9"/>'

    def heart(x, frame, lens):
        return (f'<path d="M{x} 508 C{x - 44} 540 {x - 30} 572 {x} 552 C{x + 30} 572 {x + 44} 540 {x} 508 Z" '
                f'fill="{lens}" fill-opacity="0.85" stroke="{frame}" stroke-width="8" stroke-linejoin="round"/>')

    def starry(x, frame, lens):
        return star(x, 532, 36, lens, 7).replace(f'stroke="{OUT}"', f'fill-opacity="0.6" stroke="{frame}"')

    def goggle(x, frame, lens):
        return f'<ellipse cx="{x}" cy="534" rx="32" ry="26" fill="{lens}" fill-opacity="0.6" stroke="{frame}" stroke-width="10"/>'

    nose = (f'<path d="M0 546 Q-26 500 0 496 Q26 500 0 546 Z" fill="{SKIN}" {stroke(4)}/>'
            f'<path d="M-46 486 Q-24 500 0 488 Q24 500 46 486 Q24 474 0 482 Q-24 474 -46 486 Z" fill="{HAIR}" {stroke(4)}/>')
    sparkles = star(-78, 570, 11, WHITE, 2) + star(80, 568, 9, WHITE, 2)
    return [
        ("Round Glasses", "round blue glasses", pair(circle, BLUE, SKY)),
        ("Heart Glasses", "red heart sunglasses", pair(heart, RED, HOT)),
        ("Star Glasses", "yellow star glasses", pair(starry, ORANGE, YELLOW)),
        ("Sunglasses", "black cool shades", pair(square, BLACK, BLACK)),
        ("Goggles", "swimming goggles on an orange strap",
         f'<path d="M-118 538 L118 538" stroke="{ORANGE}" stroke-width="14"/>' + pair(goggle, MINT, SKY, False)),
        ("Sparkle Glasses", "big pink glasses with sparkles", pair(circle, HOT, PINK) + sparkles),
        ("Funny Nose", "glasses with a big nose and a moustache", pair(circle, BLACK, WHITE) + nose),
    ]


# --- shoes: the feet stand at x -31 and 31 on y 0 ---------------------------------------------

def shoes():
    def pair(one):
        return one(-1) + one(1)

    def sneaker(s, fill=RED, sole=WHITE):
        return (f'<path d="M{s * 12} 6 L{s * 92} 6 Q{s * 100} 30 {s * 80} 40 L{s * 56} 52 L{s * 14} 56 Z" fill="{fill}" {stroke(5)}/>'
                f'<path d="M{s * 10} 4 H{s * 96}" stroke="{sole}" stroke-width="10"/>'
                f'<path d="M{s * 26} 44 L{s * 44} 40 M{s * 28} 32 L{s * 48} 28" stroke="{WHITE}" stroke-width="5"/>')

    def boot(s):
        return (f'<path d="M{s * 12} 2 L{s * 86} 2 Q{s * 92} 26 {s * 58} 34 L{s * 54} 112 L{s * 10} 112 Z" fill="{YELLOW}" {stroke(5)}/>'
                f'<path d="M{s * 10} 100 H{s * 54}" stroke="{ORANGE}" stroke-width="8"/>')

    def slipper(s):
        return (f'<path d="M{s * 14} 4 Q{s * 60} -6 {s * 84} 14 Q{s * 70} 40 {s * 16} 40 Z" fill="{PINK}" {stroke(5)}/>'
                f'<path d="M{s * 18} 40 L{s * 30} 90 M{s * 46} 40 L{s * 20} 86" fill="none" stroke="{HOT}" stroke-width="6"/>'
                f'<circle cx="{s * 46}" cy="30" r="7" fill="{WHITE}" {stroke(3)}/>')

    def skate(s):
        return (sneaker(s, BLUE, WHITE) + f'<rect x="{min(s * 8, s * 96)}" y="-14" width="88" height="12" rx="5" fill="{LILAC}" {stroke(4)}/>'
                + "".join(f'<circle cx="{s * x}" cy="-24" r="12" fill="{ORANGE}" {stroke(4)}/>' for x in (26, 78)))

    def frog(s):
        return (f'<path d="M{s * 10} 2 L{s * 94} 2 Q{s * 104} 40 {s * 56} 50 L{s * 12} 52 Z" fill="{GREEN}" {stroke(5)}/>'
                + "".join(f'<circle cx="{s * x}" cy="54" r="12" fill="{WHITE}" {stroke(4)}/><circle cx="{s * x}" cy="55" r="5" fill="{OUT}"/>' for x in (46, 74))
                + f'<path d="M{s * 64} 22 Q{s * 80} 14 {s * 92} 22" fill="none" {stroke(4)}/>')

    def sparkly(s):
        return sneaker(s, PURPLE, YELLOW) + star(s * 56, 26, 13, YELLOW, 3)

    def clown(s):
        return (f'<ellipse cx="{s * 62}" cy="24" rx="58" ry="28" fill="{RED}" {stroke(5)}/>'
                f'<path d="M{s * 10} 4 H{s * 116}" stroke="{YELLOW}" stroke-width="10"/>'
                f'<circle cx="{s * 34}" cy="40" r="10" fill="{YELLOW}" {stroke(4)}/>')

    return [
        ("Trainers", "red trainers with white soles", pair(sneaker)),
        ("Rain Boots", "yellow rain boots", pair(boot)),
        ("Ballet Shoes", "pink ballet shoes with ribbons", pair(slipper)),
        ("Roller Skates", "blue roller skates with orange wheels", pair(skate)),
        ("Frog Slippers", "green frog slippers with eyes on top", pair(frog)),
        ("Star Trainers", "purple trainers with a yellow star", pair(sparkly)),
        ("Clown Shoes", "big red clown shoes", pair(clown)),
    ]


SETS = {"clothes": clothes, "hats": hats, "glasses": glasses, "shoes": shoes}


# --- the booth --------------------------------------------------------------------------------

def plain_svg(w, h, comment, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'<!-- {comment} -->\n{body}\n</svg>\n')


def background():
    stripes = "".join(f'<rect x="{x}" y="0" width="60" height="820" fill="#f3e6ff"/>' for x in range(0, 1920, 120))
    dots = "".join(f'<circle cx="{x + 60}" cy="{y}" r="6" fill="{PINK}" opacity="0.5"/>'
                   for x in range(0, 1920, 120) for y in range(90, 800, 140))
    flags = ""
    colours = [HOT, YELLOW, MINT, PURPLE, SKY, ORANGE]
    for i, x in enumerate(range(40, 1920, 110)):
        y = 70 + 30 * abs(((x - 960) / 960.0)) ** 2
        flags += f'<path d="M{x} {y:.0f} L{x + 80} {y:.0f} L{x + 40} {y + 70:.0f} Z" fill="{colours[i % 6]}" {stroke(4)}/>'
    boards = "".join(f'<path d="M0 {y} H1920" stroke="#c98b5e" stroke-width="4"/>' for y in (880, 960, 1040))
    return plain_svg(1920, 1080, "The booth's inside: striped wallpaper, bunting and a wooden floor.", f"""<rect width="1920" height="1080" fill="#fbf3ff"/>
{stripes}{dots}
<rect x="0" y="790" width="1920" height="30" fill="#ffb3d1" {stroke(5)}/>
<rect x="0" y="820" width="1920" height="260" fill="#e9a877"/>
{boards}
<path d="M0 70 Q960 130 1920 70" fill="none" {stroke(5)}/>
{flags}
<ellipse cx="960" cy="480" rx="380" ry="420" fill="#fff7c2" opacity="0.7"/>""")


def podium():
    return plain_svg(460, 150, "The little round stage the child stands on.", f"""<g {stroke(6)}>
<path d="M20 40 V100 Q230 150 440 100 V40 Z" fill="{HOT}"/>
<ellipse cx="230" cy="40" rx="210" ry="34" fill="{PINK}"/>
</g>
{"".join(star(x, 92, 13, YELLOW, 3) for x in (90, 170, 290, 370))}""")


def arrow(right):
    d = "M40 65 L78 30 L78 50 L120 50 L120 80 L78 80 L78 100 Z" if not right else "M120 65 L82 30 L82 50 L40 50 L40 80 L82 80 L82 100 Z"
    return plain_svg(160, 130, f"A big friendly arrow pointing {'right' if right else 'left'}.", f"""<g {stroke(6)}>
<rect x="6" y="6" width="148" height="118" rx="46" fill="{YELLOW}"/>
<path d="{d}" fill="{WHITE}"/>
</g>
<path d="M30 30 Q50 16 76 16" fill="none" stroke="{WHITE}" stroke-width="8" stroke-linecap="round" opacity="0.8"/>""")


def cubicle(open_):
    if open_:
        curtain = (f'<path d="M40 60 Q80 300 50 640 L110 640 Q140 300 100 60 Z" fill="{RED}" {stroke(5)}/>'
                   f'<path d="M300 60 Q260 300 290 640 L230 640 Q200 300 240 60 Z" fill="{RED}" {stroke(5)}/>'
                   f'<path d="M60 360 Q90 340 120 360 M280 360 Q250 340 220 360" fill="none" stroke="{YELLOW}" stroke-width="10" stroke-linecap="round"/>')
        inside = f'<rect x="30" y="60" width="280" height="580" fill="#7a4b66"/><path d="M150 150 L190 150 L210 300 L130 300 Z" fill="{MINT}" {stroke(4)}/><path d="M170 120 V150" {stroke(4)}/>'
    else:
        folds = "".join(f'<path d="M{x} 70 Q{x + 14} 360 {x} 636" fill="none" stroke="#c94640" stroke-width="6"/>' for x in range(70, 300, 44))
        curtain = f'<path d="M30 60 H310 V640 Q240 610 170 640 Q100 610 30 640 Z" fill="{RED}" {stroke(5)}/>{folds}'
        inside = ""
    rings = "".join(f'<circle cx="{x}" cy="56" r="10" fill="none" stroke="{YELLOW}" stroke-width="5"/>' for x in range(44, 310, 38))
    return plain_svg(340, 660, f"The changing cubicle, its curtain {'drawn open' if open_ else 'shut'}.", f"""<rect x="10" y="30" width="320" height="620" rx="12" fill="{LILAC}" {stroke(6)}/>
{inside}{curtain}
<rect x="10" y="36" width="320" height="18" rx="9" fill="{BROWN}" {stroke(5)}/>
{rings}
<rect x="110" y="0" width="120" height="40" rx="16" fill="{WHITE}" {stroke(5)}/>
{star(170, 20, 13, HOT, 3)}""")


def mirror():
    return plain_svg(300, 560, "A tall standing mirror on little feet.", f"""<g {stroke(6)}>
<path d="M60 500 L30 550 M240 500 L270 550" fill="none" stroke-width="14"/>
<ellipse cx="150" cy="270" rx="130" ry="240" fill="{YELLOW}"/>
<ellipse cx="150" cy="270" rx="104" ry="210" fill="#d9f3ff"/>
</g>
<path d="M90 170 Q110 110 150 96" fill="none" stroke="{WHITE}" stroke-width="16" stroke-linecap="round"/>
<path d="M86 240 L190 130" stroke="{WHITE}" stroke-width="9" stroke-linecap="round" opacity="0.7"/>
{star(150, 40, 16, HOT, 3)}""")


def shelf():
    return plain_svg(300, 80, "A little wall shelf on two brackets.", f"""<g {stroke(6)}>
<path d="M50 30 L50 74 L90 30 M250 30 L250 74 L210 30" fill="{BROWN}"/>
<rect x="6" y="10" width="288" height="26" rx="8" fill="{PINK}"/>
</g>""")


def handbag():
    return plain_svg(140, 130, "A little handbag with a heart clasp.", f"""<g {stroke(5)}>
<path d="M40 50 Q70 0 100 50" fill="none" stroke-width="8"/>
<path d="M16 50 H124 L112 122 H28 Z" fill="{HOT}"/>
<path d="M70 66 C52 56 52 86 70 94 C88 86 88 56 70 66 Z" fill="{YELLOW}"/>
</g>""")


def wand():
    return plain_svg(80, 170, "A magic wand with a star.", f"""<path d="M40 160 L40 60" {stroke(12)}/>
<path d="M40 160 L40 60" stroke="{WHITE}" stroke-width="6" stroke-linecap="round"/>
{star(40, 44, 38, YELLOW, 5)}""")


def bow():
    return plain_svg(140, 90, "A big hair bow.", f"""<g {stroke(5)}>
<path d="M70 45 L10 10 Q0 45 10 80 Z" fill="{PURPLE}"/>
<path d="M70 45 L130 10 Q140 45 130 80 Z" fill="{PURPLE}"/>
<circle cx="70" cy="45" r="16" fill="{LILAC}"/>
</g>""")


# Pictures of the booth: name, svg, size, pivot (y up).
def booth_pictures():
    return [
        ("dressup_bg", background(), (1920, 1080), (0.5, 0.5)),
        ("dressup_podium", podium(), (460, 150), (0.5, 0.7333)),
        ("dressup_arrow_left", arrow(False), (160, 130), (0.5, 0.5)),
        ("dressup_arrow_right", arrow(True), (160, 130), (0.5, 0.5)),
        ("dressup_curtain_shut", cubicle(False), (340, 660), (0.5, 0.0152)),
        ("dressup_curtain_open", cubicle(True), (340, 660), (0.5, 0.0152)),
        ("dressup_mirror", mirror(), (300, 560), (0.5, 0.0179)),
        ("dressup_shelf", shelf(), (300, 80), (0.5, 0.875)),
        ("dressup_handbag", handbag(), (140, 130), (0.5, 0.5)),
        ("dressup_wand", wand(), (80, 170), (0.5, 0.5)),
        ("dressup_bow", bow(), (140, 90), (0.5, 0.5)),
    ]
