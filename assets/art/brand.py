"""The game's logo, the publisher's logo, the application icon and the small notification icon."""

from . import Picture
from .backs import lattice_red
from .cards import classic
from .svg import GOLD, GOLD_DEEP, linear, radial, shadow_filter, suit

CARD = 'viewBox="0 0 150 222" width="150" height="222"'


def card_at(x, y, turn, scale, body):
    return f'<g transform="translate({x} {y}) rotate({turn}) scale({scale}) translate(-75 -111)"><svg {CARD}>{body}</svg></g>'


def fan(cx, cy, scale):
    return (
        card_at(cx - 70 * scale, cy + 6 * scale, -16, scale, scoped(classic("Hearts", 13), "k"))
        + card_at(cx, cy - 8 * scale, 0, scale, scoped(classic("Spades", 1), "a"))
        + card_at(cx + 70 * scale, cy + 6 * scale, 16, scale, scoped(classic("Diamonds", 12), "q"))
    )


def scoped(body, prefix):
    """The markup with its ids renamed, so that several pictures can live in one file."""
    import re

    body = re.sub(r"id=(['\"])([\w-]+)\1", lambda m: f"id={m.group(1)}{prefix}-{m.group(2)}{m.group(1)}", body)
    return re.sub(r"url\(#([\w-]+)\)", lambda m: f"url(#{prefix}-{m.group(1)})", body)


def logo():
    title = (
        '<text x="400" y="262" font-size="112" text-anchor="middle" font-family="Lato" font-weight="900" '
        'fill="url(#gold)" stroke="#6a4307" stroke-width="5" paint-order="stroke" letter-spacing="2">Quorendil</text>'
    )
    return (
        f"<defs>{linear('gold', [(0, '#fff4bf'), (0.5, GOLD), (1, GOLD_DEEP)])}{shadow_filter('s', 6, 6, 0.45)}</defs>"
        f'<g filter="url(#s)">{fan(400, 110, 0.62)}</g>'
        f'<g filter="url(#s)">{title}</g>'
        '<text x="400" y="306" font-size="30" text-anchor="middle" font-family="Lato" font-weight="700" fill="#ffffff" '
        'fill-opacity="0.85" letter-spacing="10">SOLITAIRE</text>'
    )


def publisher():
    return (
        f"<defs>{linear('p', [(0, '#5ad1ff'), (1, '#2a6fd6')])}</defs>"
        '<path d="M40 150 C40 80 90 40 150 40 C210 40 260 80 260 150" fill="none" stroke="url(#p)" stroke-width="26" stroke-linecap="round"/>'
        '<path d="M90 150 C90 110 116 90 150 90 C184 90 210 110 210 150" fill="none" stroke="#ffffff" stroke-width="18" stroke-linecap="round"/>'
        '<rect x="20" y="150" width="260" height="18" rx="9" fill="#ffffff"/>'
        '<text x="300" y="152" font-size="96" text-anchor="start" font-family="Lato" font-weight="900" fill="#ffffff" letter-spacing="6">BRINDOR</text>'
    )


def app_icon():
    return (
        f"<defs>{radial('felt', [(0, '#3a9a66'), (0.7, '#1f6b45'), (1, '#0f4a2e')], cx=0.5, cy=0.4, r=0.75)}{shadow_filter('s', 5, 6, 0.45)}"
        f"{linear('gold', [(0, '#fff4bf'), (1, GOLD_DEEP)])}</defs>"
        '<rect x="0" y="0" width="256" height="256" rx="56" fill="url(#felt)"/>'
        '<rect x="6" y="6" width="244" height="244" rx="50" fill="none" stroke="url(#gold)" stroke-width="5"/>'
        f'<g filter="url(#s)">{card_at(100, 132, -12, 0.78, scoped(lattice_red(), "b"))}'
        f'{card_at(154, 124, 10, 0.78, scoped(classic("Spades", 1), "a"))}</g>'
    )


def icon_small():
    # A notification icon is one white shape on a clear ground, which the system tints; the spade is a hole.
    spade = suit("Spades", 35, 25, 17, "#000", rotate=8)
    return (
        f"<defs><mask id='cut'><rect width='48' height='48' fill='#fff'/>{spade}</mask></defs>"
        '<rect x="8" y="8" width="28" height="38" rx="5" fill="#fff" opacity="0.55" transform="rotate(-14 22 27)"/>'
        '<rect x="21" y="6" width="28" height="38" rx="5" fill="#fff" transform="rotate(8 35 25)" mask="url(#cut)"/>'
    )


def pictures():
    yield Picture("Brand/Quorendil", 800, 330, logo())
    yield Picture("Brand/Brindor", 830, 200, publisher())
    yield Picture("Brand/AppIcon", 256, 256, app_icon())
    yield Picture("Brand/icon_small", 48, 48, icon_small())
