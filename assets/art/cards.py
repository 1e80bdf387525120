"""The three card-face styles, 52 faces each, and the pictures that go with every card."""

from . import Picture
from .courts import defs as court_defs, half_figure
from .svg import (
    CARD_EDGE, CARD_WHITE, GOLD, GOLD_DEEP, GOLD_LIGHT, RANK_FONT, SUITS, linear, radial, star_points, suit,
    suit_colour,
)

W, H = 150, 222
RADIUS = 11
RANKS = {1: "A", 11: "J", 12: "Q", 13: "K"}
TURN = f'transform="rotate(180 {W / 2} {H / 2})"'

# Pip centres of the numbered cards, top half upright and bottom half turned, as on a printed deck.
L, C, R = 54, 75, 96
ROWS4 = (66, 96, 126, 156)
PIPS = {
    2: [(C, 70), (C, 152)],
    3: [(C, 70), (C, 111), (C, 152)],
    4: [(L, 70), (R, 70), (L, 152), (R, 152)],
    5: [(L, 70), (R, 70), (C, 111), (L, 152), (R, 152)],
    6: [(x, y) for y in (70, 111, 152) for x in (L, R)],
    7: [(x, y) for y in (70, 111, 152) for x in (L, R)] + [(C, 90.5)],
    8: [(x, y) for y in (70, 111, 152) for x in (L, R)] + [(C, 90.5), (C, 131.5)],
    9: [(x, y) for y in ROWS4 for x in (L, R)] + [(C, 111)],
    10: [(x, y) for y in ROWS4 for x in (L, R)] + [(C, 81), (C, 141)],
}


def label(rank):
    return RANKS.get(rank, str(rank))


def paper(top, bottom, edge=CARD_EDGE):
    return (
        f"<defs>{linear('paper', [(0, top), (1, bottom)])}</defs>"
        f'<rect x="0.6" y="0.6" width="{W - 1.2}" height="{H - 1.2}" rx="{RADIUS}" fill="url(#paper)" '
        f'stroke="{edge}" stroke-width="1.2"/>'
    )


def rank_text(rank, x, baseline, size, fill):
    spacing = ' letter-spacing="-3"' if rank == 10 else ""
    return (
        f'<text x="{x}" y="{baseline}" font-size="{size}" fill="{fill}" text-anchor="middle" {RANK_FONT}{spacing}>'
        f"{label(rank)}</text>"
    )


def both_ways(markup):
    """The markup and its copy turned half round, the way a card reads from either end."""
    return markup + f"<g {TURN}>{markup}</g>"


def pips(suit_name, rank, size, fill):
    out = []
    for x, y in PIPS[rank]:
        out.append(suit(suit_name, x, y, size, fill, rotate=180 if y > H / 2 + 1 else 0))
    return "".join(out)


# ---------------------------------------------------------------- classic


def classic_index(suit_name, rank, fill):
    return both_ways(
        rank_text(rank, 24, 41, 42 if rank != 10 else 38, fill)
        + suit(suit_name, 24, 60, 27, fill)
        + suit(suit_name, 126, 27, 28, fill)
    )


def classic_ace(suit_name, fill):
    if suit_name == "Spades":  # the traditional ornate ace
        return (
            f'<circle cx="75" cy="111" r="44" fill="none" stroke="{GOLD}" stroke-width="2"/>'
            f'<circle cx="75" cy="111" r="39" fill="none" stroke="{GOLD_DEEP}" stroke-width="0.8" stroke-dasharray="2 3"/>'
            + suit(suit_name, 75, 109, 62, fill)
            + f'<path d="M66 101 C70 96 80 96 84 101" stroke="{GOLD_LIGHT}" stroke-width="2" fill="none" opacity="0.8"/>'
        )
    return suit(suit_name, 75, 111, 58, fill)


def classic_court(suit_name, rank, fill):
    frame = "M22 22 H128 V200 H22 Z"
    figure = (
        '<g clip-path="url(#half)"><g transform="translate(75 111) scale(0.98) translate(-75 -106)">'
        f"{half_figure(rank, suit_name, fill)}</g></g>"
    )
    return (
        f"<defs><clipPath id='frame'><path d='{frame}'/></clipPath>"
        "<clipPath id='half'><path d='M0 0 H150 V104 L0 118 Z'/></clipPath>"
        f"{linear('ground', [(0, '#fbf1d8'), (1, '#f3e2b8')])}{court_defs(suit_name)}</defs>"
        f'<g clip-path="url(#frame)"><rect x="22" y="22" width="106" height="178" fill="url(#ground)"/>'
        '<rect x="22" y="22" width="106" height="178" fill="url(#hatch)"/>'
        f"{both_ways(figure)}"
        f'<path d="M22 118 L128 104" stroke="{GOLD_DEEP}" stroke-width="1.2"/></g>'
        f'<path d="{frame}" fill="none" stroke="{GOLD_DEEP}" stroke-width="1.4"/>'
        f'<path d="M25 25 H125 V197 H25 Z" fill="none" stroke="{GOLD}" stroke-width="0.8"/>'
        # the labels sit on paper tabs over the frame's corners
        + both_ways(
            f'<rect x="3" y="3" width="43" height="68" rx="8" fill="{CARD_WHITE}"/>'
            f'<rect x="106" y="3" width="41" height="47" rx="8" fill="{CARD_WHITE}"/>'
        )
    )


def classic(suit_name, rank):
    fill = suit_colour(suit_name)
    if rank == 1:
        centre = classic_ace(suit_name, fill)
    elif rank > 10:
        centre = classic_court(suit_name, rank, fill)
    else:
        centre = pips(suit_name, rank, 27 if rank < 9 else 25, fill)
    return paper("#fffef9", "#f6f1e4") + centre + classic_index(suit_name, rank, fill)


# ---------------------------------------------------------------- large print


CROWNS = {
    13: "M-30 18 L-34 -16 L-16 2 L0 -22 L16 2 L34 -16 L30 18 Z",
    12: "M-28 18 L-30 -8 L-14 4 L0 -16 L14 4 L30 -8 L28 18 Z",
    11: "M-30 18 L-30 -2 L-15 8 L0 -4 L15 8 L30 -2 L30 18 Z",
}


def large_court_mark(rank, fill):
    jewel = f'<circle cx="0" cy="9" r="4" fill="{fill}"/>'
    return (
        f'<g transform="translate(75 116) scale(0.9)"><path d="{CROWNS[rank]}" fill="{GOLD}" stroke="{GOLD_DEEP}" '
        f'stroke-width="2.5" stroke-linejoin="round"/>{jewel}</g>'
    )


def large_print(suit_name, rank):
    fill = suit_colour(suit_name)
    index = (
        rank_text(rank, 30, 58, 64 if rank != 10 else 54, fill)
        + suit(suit_name, 28, 86, 34, fill)
        + suit(suit_name, 118, 34, 46, fill)
    )
    centre = suit(suit_name, 88, 168, 84, fill)
    if rank > 10:
        centre = large_court_mark(rank, fill) + suit(suit_name, 96, 178, 60, fill)
    return paper("#ffffff", "#f7f4ec") + index + centre


# ---------------------------------------------------------------- deco


def deco_frame():
    return (
        f'<rect x="7" y="7" width="{W - 14}" height="{H - 14}" rx="7" fill="none" stroke="{GOLD_DEEP}" stroke-width="1.3"/>'
        f'<rect x="10.5" y="10.5" width="{W - 21}" height="{H - 21}" rx="5" fill="none" stroke="{GOLD}" stroke-width="0.7"/>'
    )


def deco_index(suit_name, rank, fill):
    return both_ways(
        f'<rect x="12" y="12" width="28" height="2" fill="{GOLD}"/>'
        + rank_text(rank, 27, 46, 41 if rank != 10 else 35, fill)
        + suit(suit_name, 27, 65, 27, fill)
        + suit(suit_name, 122, 30, 24, fill)
    )


def deco_rays(count, r1, r2):
    import math

    out = []
    for i in range(count):
        a = math.radians(i * 360 / count)
        out.append(
            f"M{75 + r1 * math.cos(a):.2f} {111 + r1 * math.sin(a):.2f} L{75 + r2 * math.cos(a):.2f} {111 + r2 * math.sin(a):.2f}"
        )
    return f'<path d="{" ".join(out)}" stroke="{GOLD}" stroke-width="1.2" opacity="0.9"/>'


def deco_court(suit_name, rank, fill):
    ground = radial("medal", [(0, "#fffaf0"), (1, "#f1dfb4")])
    return (
        f"<defs>{ground}</defs>"
        + deco_rays(48, 40, 58)
        + f'<circle cx="75" cy="111" r="38" fill="url(#medal)" stroke="{GOLD_DEEP}" stroke-width="1.6"/>'
        f'<circle cx="75" cy="111" r="33" fill="none" stroke="{GOLD}" stroke-width="0.8"/>'
        f'<g transform="translate(75 88) scale(0.42)"><path d="{CROWNS[rank]}" fill="{GOLD}" stroke="{GOLD_DEEP}" stroke-width="3"/></g>'
        + rank_text(rank, 75, 128, 40, fill)
        + suit(suit_name, 75, 137, 12, fill)
        + both_ways(f'<polygon points="{star_points(75, 40, 5, 2)}" fill="{GOLD}"/>')
    )


def deco(suit_name, rank):
    fill = suit_colour(suit_name, four_colour=True)
    if rank == 1:
        centre = deco_rays(36, 30, 50) + suit(suit_name, 75, 111, 50, fill)
    elif rank > 10:
        centre = deco_court(suit_name, rank, fill)
    else:
        centre = pips(suit_name, rank, 25 if rank < 9 else 23, fill)
    return paper("#fdf7e8", "#f4ead2", edge="#bfae86") + deco_frame() + centre + deco_index(suit_name, rank, fill)


STYLES = {"Classic": classic, "LargePrint": large_print, "Deco": deco}


def face_name(style, suit_name, rank):
    return f"Cards/{style}/{suit_name}.{rank}"


def extras():
    shadow = (
        "<defs><filter id='s' x='-20%' y='-20%' width='140%' height='140%'><feGaussianBlur stdDeviation='4'/></filter></defs>"
        f'<rect x="14" y="16" width="{W}" height="{H}" rx="{RADIUS}" fill="#000" opacity="0.32" filter="url(#s)"/>'
    )
    glow = (
        "<defs><filter id='g' x='-20%' y='-20%' width='140%' height='140%'><feGaussianBlur stdDeviation='3.5'/></filter></defs>"
        f'<rect x="12" y="12" width="{W}" height="{H}" rx="{RADIUS + 1}" fill="none" stroke="{GOLD_LIGHT}" stroke-width="6" filter="url(#g)"/>'
        f'<rect x="12" y="12" width="{W}" height="{H}" rx="{RADIUS + 1}" fill="none" stroke="{GOLD}" stroke-width="3"/>'
    )
    # A soft shade inside the card's edge, clear in the middle: the face stays white and readable, and the
    # card looks lifted off the one it lies on.
    dim = (
        "<defs><filter id='d' x='-20%' y='-20%' width='140%' height='140%'><feGaussianBlur stdDeviation='3'/></filter>"
        f"<clipPath id='c'><rect x='0' y='0' width='{W}' height='{H}' rx='{RADIUS}'/></clipPath></defs>"
        f"<g clip-path='url(#c)'><rect x='-4' y='-4' width='{W + 8}' height='{H + 8}' rx='{RADIUS + 4}' fill='none'"
        " stroke='#0b1a12' stroke-width='10' opacity='0.3' filter='url(#d)'/></g>"
    )
    yield Picture("Cards/DropShadow", W + 24, H + 28, shadow, border=(28, 28, 28, 28))
    yield Picture("Cards/Highlight", W + 24, H + 24, glow, border=(30, 30, 30, 30))
    yield Picture("Cards/FaceShadow", W, H, dim, border=(14, 14, 14, 14))


def pictures():
    for style, draw in STYLES.items():
        for suit_name in SUITS:
            for rank in range(1, 14):
                yield Picture(face_name(style, suit_name, rank), W, H, draw(suit_name, rank))
    yield from extras()
