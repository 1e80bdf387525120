"""Small helpers for composing SVG markup: colours, gradients, shadows and the suit shapes."""

import math

# The palette of the whole game; the README's theme table lists the same values.
FELT = "#1f6b45"
FELT_DEEP = "#0f4a2e"
FELT_DARK = "#0a3320"
GOLD = "#f2c14e"
GOLD_LIGHT = "#ffe29a"
GOLD_DEEP = "#c98a1b"
GOLD_DARK = "#8a5a0b"
CARD_WHITE = "#fffdf7"
CARD_EDGE = "#c9c2b0"
INK = "#1b2230"
RED = "#c8102e"
RED_DEEP = "#8e0c21"
BLUE = "#1f4e9c"
BLUE_DEEP = "#14356e"
CREAM = "#fbf6ea"
PANEL = "#fdf9ef"
PANEL_EDGE = "#e2d6bb"
MUTED = "#6b7280"
WHITE = "#ffffff"

RANK_FONT = "font-family=\"Inter Display\" font-weight=\"bold\""
UI_FONT = "font-family=\"Lato\" font-weight=\"900\""

SUITS = ("Hearts", "Diamonds", "Clubs", "Spades")
RED_SUITS = ("Hearts", "Diamonds")

# Suit outlines in a 100 x 100 box; the shapes touch its edges so that sizes compare fairly.
SUIT_PATHS = {
    "Hearts": "M50 97 C44 86 30 74 18 62 C6 50 0 40 0 28 C0 12 12 2 26 2 C37 2 45 9 50 19 "
    "C55 9 63 2 74 2 C88 2 100 12 100 28 C100 40 94 50 82 62 C70 74 56 86 50 97 Z",
    "Diamonds": "M50 0 C60 18 72 34 88 50 C72 66 60 82 50 100 C40 82 28 66 12 50 C28 34 40 18 50 0 Z",
    "Spades": "M50 0 C56 14 74 28 88 40 C97 48 100 56 100 64 C100 78 89 86 77 86 C67 86 59 81 55 73 "
    "C56 84 60 92 70 100 L30 100 C40 92 44 84 45 73 C41 81 33 86 23 86 C11 86 0 78 0 64 "
    "C0 56 3 48 12 40 C26 28 44 14 50 0 Z",
    "Clubs": "M50 0 C63 0 72 10 72 22 C72 30 69 35 65 40 C69 37 74 36 78 36 C91 36 100 46 100 58 "
    "C100 71 90 80 78 80 C68 80 60 74 56 66 C56 80 60 91 70 100 L30 100 C40 91 44 80 44 66 "
    "C40 74 32 80 22 80 C10 80 0 71 0 58 C0 46 9 36 22 36 C26 36 31 37 35 40 C31 35 28 30 28 22 "
    "C28 10 37 0 50 0 Z",
}


def suit_colour(suit, four_colour=False):
    if four_colour:
        return {"Hearts": RED, "Diamonds": "#1d5fc9", "Clubs": "#138a43", "Spades": INK}[suit]
    return RED if suit in RED_SUITS else INK


def suit(name, cx, cy, size, fill, rotate=0, extra=""):
    """The suit centred on (cx, cy), `size` units tall, optionally turned by `rotate` degrees."""
    s = size / 100
    turn = f" rotate({rotate} {cx} {cy})" if rotate else ""
    return (
        f'<path d="{SUIT_PATHS[name]}" fill="{fill}" {extra} '
        f'transform="{turn} translate({cx - 50 * s:.3f} {cy - 50 * s:.3f}) scale({s:.4f})"/>'
    )


def linear(id_, stops, x1=0, y1=0, x2=0, y2=1):
    body = "".join(f'<stop offset="{o}" stop-color="{c}"{_opacity(a)}/>' for o, c, *a in stops)
    return f'<linearGradient id="{id_}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{body}</linearGradient>'


def radial(id_, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    focus = f' fx="{fx}" fy="{fy}"' if fx is not None else ""
    body = "".join(f'<stop offset="{o}" stop-color="{c}"{_opacity(a)}/>' for o, c, *a in stops)
    return f'<radialGradient id="{id_}" cx="{cx}" cy="{cy}" r="{r}"{focus}>{body}</radialGradient>'


def _opacity(a):
    return f' stop-opacity="{a[0]}"' if a else ""


def shadow_filter(id_, blur, dy=0, opacity=0.35, colour="#000"):
    return (
        f'<filter id="{id_}" x="-50%" y="-50%" width="200%" height="200%">'
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur}"/>'
        f'<feOffset dy="{dy}" result="b"/><feFlood flood-color="{colour}" flood-opacity="{opacity}"/>'
        f'<feComposite in2="b" operator="in"/><feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>'
        "</filter>"
    )


def blur_filter(id_, amount):
    return f'<filter id="{id_}" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="{amount}"/></filter>'


def star_points(cx, cy, outer, inner, points=5, turn=-90):
    out = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / points)
        out.append(f"{cx + r * math.cos(a):.2f},{cy + r * math.sin(a):.2f}")
    return " ".join(out)


def text(x, y, content, size, fill, anchor="middle", font=UI_FONT, extra=""):
    return (
        f'<text x="{x}" y="{y}" font-size="{size}" fill="{fill}" text-anchor="{anchor}" {font} {extra}>'
        f"{content}</text>"
    )
