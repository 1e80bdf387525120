"""The marks of the table: empty piles, the stock's symbols, highlights, and the particles of the win."""

from . import Picture
from .svg import GOLD, GOLD_LIGHT, SUITS, radial, star_points, suit, suit_colour

W, H = 150, 222


def slot(inner=""):
    return (
        f'<rect x="3" y="3" width="{W - 6}" height="{H - 6}" rx="11" fill="#000" fill-opacity="0.16" '
        'stroke="#ffffff" stroke-opacity="0.38" stroke-width="3" stroke-dasharray="10 7"/>' + inner
    )


def foundation_mark(suit_name=None):
    inner = (
        '<text x="75" y="132" font-size="64" text-anchor="middle" fill="#ffffff" fill-opacity="0.35" '
        'font-family="Inter Display" font-weight="bold">A</text>'
    )
    if suit_name:
        inner = suit(suit_name, 75, 111, 62, "#ffffff", extra='fill-opacity="0.3"')
    return slot(inner)


def repeat_symbol():
    from .icons import arc_arrow

    return slot(f'<g opacity="0.7" transform="translate(75 111) scale(1.45) translate(-32 -34)">{arc_arrow(-60, 230)}</g>')


def closed_symbol():
    return slot(
        '<circle cx="75" cy="111" r="32" fill="none" stroke="#ffffff" stroke-opacity="0.55" stroke-width="9"/>'
        '<path d="M52 88 L98 134" stroke="#ffffff" stroke-opacity="0.55" stroke-width="9" stroke-linecap="round"/>'
    )


def pile_highlight():
    return (
        "<defs><filter id='g' x='-20%' y='-20%' width='140%' height='140%'><feGaussianBlur stdDeviation='4'/></filter></defs>"
        f'<rect x="12" y="12" width="{W}" height="{H}" rx="12" fill="{GOLD_LIGHT}" fill-opacity="0.18" stroke="{GOLD_LIGHT}" stroke-width="8" filter="url(#g)"/>'
        f'<rect x="12" y="12" width="{W}" height="{H}" rx="12" fill="none" stroke="{GOLD}" stroke-width="3.5"/>'
    )


def particle(suit_name):
    return (
        f"<defs>{radial('glow', [(0, '#ffffff', 0.9), (1, '#ffffff', 0)])}</defs>"
        '<circle cx="32" cy="32" r="32" fill="url(#glow)"/>'
        + suit(suit_name, 32, 32, 38, suit_colour(suit_name), extra='stroke="#ffffff" stroke-width="6" paint-order="stroke"')
    )


def spark():
    return (
        f"<defs>{radial('c', [(0, '#ffffff'), (0.25, GOLD_LIGHT, 0.9), (1, GOLD, 0)])}</defs>"
        '<circle cx="32" cy="32" r="32" fill="url(#c)"/>'
        f'<polygon points="{star_points(32, 32, 30, 4, 4, -90)}" fill="#fffbe6"/>'
    )


def firework():
    import math

    rays = []
    for i in range(24):
        a = math.radians(i * 15)
        r1, r2 = (22, 92) if i % 2 == 0 else (30, 70)
        rays.append(
            f'<path d="M{100 + r1 * math.cos(a):.1f} {100 + r1 * math.sin(a):.1f} L{100 + r2 * math.cos(a):.1f} {100 + r2 * math.sin(a):.1f}" '
            f'stroke="url(#ray)" stroke-width="{5 if i % 2 == 0 else 3.5}" stroke-linecap="round"/>'
        )
        rays.append(f'<circle cx="{100 + (r2 + 5) * math.cos(a):.1f}" cy="{100 + (r2 + 5) * math.sin(a):.1f}" r="{4 if i % 2 == 0 else 3}" fill="#fff6d0"/>')
    return (
        f"<defs>{radial('ray', [(0, '#ffffff'), (1, GOLD)], r=0.8)}{radial('core', [(0, '#ffffff'), (0.4, GOLD_LIGHT, 0.7), (1, GOLD, 0)])}</defs>"
        '<circle cx="100" cy="100" r="34" fill="url(#core)"/>' + "".join(rays)
    )


def pictures():
    yield Picture("Piles/Empty", W, H, slot())
    yield Picture("Piles/Foundation", W, H, foundation_mark())
    for s in SUITS:
        yield Picture(f"Piles/Foundation.{s}", W, H, foundation_mark(s))
    yield Picture("Piles/Highlight", W + 24, H + 24, pile_highlight(), border=(30, 30, 30, 30))
    yield Picture("Stock/Repeat", W, H, repeat_symbol())
    yield Picture("Stock/Closed", W, H, closed_symbol())
    for s in SUITS:
        yield Picture(f"Particles/{s}", 64, 64, particle(s))
    yield Picture("Particles/Spark", 64, 64, spark())
    yield Picture("Particles/Firework", 200, 200, firework())
