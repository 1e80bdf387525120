"""The daily-challenge calendar: day marks, the month's stamp with its shine, the lights and the bar's trophy marks."""

import math

from . import Picture
from .svg import GOLD, GOLD_DEEP, GOLD_LIGHT, linear, radial, shadow_filter, star_points


def star(filled=True):
    defs = f"<defs>{linear('s', [(0, '#fff1a8'), (0.5, GOLD), (1, GOLD_DEEP)])}{shadow_filter('d', 2, 3, 0.3)}</defs>"
    return (
        defs
        + f'<polygon points="{star_points(48, 50, 42, 19)}" fill="url(#s)" stroke="#fff6cc" stroke-width="3" '
        'stroke-linejoin="round" filter="url(#d)"/>'
        + f'<polygon points="{star_points(48, 50, 24, 10)}" fill="#fff" opacity="0.25"/>'
    )


def picker():
    return (
        "<defs><filter id='g' x='-20%' y='-20%' width='140%' height='140%'><feGaussianBlur stdDeviation='3'/></filter></defs>"
        f'<rect x="8" y="8" width="116" height="116" rx="30" fill="none" stroke="{GOLD_LIGHT}" stroke-width="8" filter="url(#g)"/>'
        f'<rect x="8" y="8" width="116" height="116" rx="30" fill="{GOLD}" fill-opacity="0.16" stroke="{GOLD}" stroke-width="5"/>'
    )


def future_mark():
    return (
        f"<defs>{linear('f', [(0, '#ffd76a'), (1, '#e59a1c')])}</defs>"
        '<circle cx="24" cy="24" r="22" fill="url(#f)" stroke="#ffffff" stroke-width="3"/>'
        '<rect x="11" y="16" width="18" height="16" rx="3.5" fill="#5a3a06"/><path d="M30 21 L38 16.5 V31.5 L30 27 Z" fill="#5a3a06"/>'
    )


def day_cell(today=False):
    stroke = f'stroke="{GOLD_LIGHT}" stroke-width="3"' if today else 'stroke="#ffffff" stroke-opacity="0.12" stroke-width="2"'
    return f'<rect x="4" y="4" width="112" height="112" rx="26" fill="#ffffff" fill-opacity="0.1" {stroke}/>'


def stamp():
    leaves = []
    for side in (-1, 1):
        for i in range(7):
            a = math.radians(90 + side * (40 + i * 17))
            x, y = 110 + 74 * math.cos(a), 110 + 74 * math.sin(a)
            turn = math.degrees(a) + (90 if side > 0 else -90)
            leaves.append(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="6" ry="13" transform="rotate({turn:.1f} {x:.1f} {y:.1f})"/>')
    ribbon = "#c8102e"
    return (
        f"<defs>{radial('m', [(0, '#fff4bf'), (0.7, GOLD), (1, GOLD_DEEP)], cx=0.4, cy=0.35, r=0.75)}{shadow_filter('d', 3, 4, 0.35)}</defs>"
        f'<g filter="url(#d)"><path d="M78 160 L60 214 L84 202 L96 222 L110 170 Z M142 160 L160 214 L136 202 L124 222 L110 170 Z" fill="{ribbon}"/>'
        f'<circle cx="110" cy="110" r="84" fill="url(#m)" stroke="#fff6cc" stroke-width="4"/></g>'
        f'<circle cx="110" cy="110" r="70" fill="none" stroke="{GOLD_DEEP}" stroke-width="2.5" stroke-dasharray="4 5"/>'
        f'<g fill="{GOLD_DEEP}" opacity="0.75">{"".join(leaves)}</g>'
        f'<circle cx="110" cy="110" r="46" fill="{ribbon}" stroke="#fff6cc" stroke-width="4"/>'
        '<path d="M88 111 L104 127 L134 94" fill="none" stroke="#ffffff" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>'
    )


def shine():
    return (
        f"<defs>{linear('s', [(0, '#fff', 0), (0.5, '#fff', 0.85), (1, '#fff', 0)], x2=1, y2=0)}</defs>"
        '<path d="M40 0 H80 L40 240 H0 Z" fill="url(#s)"/>'
    )


def lights(rays):
    body = []
    for i in range(rays):
        a = math.radians(i * 360 / rays)
        b = math.radians(i * 360 / rays + 360 / rays * 0.45)
        body.append(
            f"M300 300 L{300 + 300 * math.cos(a):.1f} {300 + 300 * math.sin(a):.1f} L{300 + 300 * math.cos(b):.1f} {300 + 300 * math.sin(b):.1f} Z"
        )
    return (
        f"<defs>{radial('l', [(0, '#fff8d6', 0.95), (0.45, GOLD_LIGHT, 0.45), (1, GOLD, 0)])}</defs>"
        f'<path d="{" ".join(body)}" fill="url(#l)"/>'
    )


def golden_light():
    return f"<defs>{radial('g', [(0, '#fff6cc', 0.9), (0.4, GOLD_LIGHT, 0.5), (1, GOLD, 0)])}</defs><circle cx='200' cy='200' r='200' fill='url(#g)'/>"


def trophy_shadow():
    return f"<defs>{radial('s', [(0, '#000', 0.45), (1, '#000', 0)])}</defs><ellipse cx='110' cy='30' rx='110' ry='30' fill='url(#s)'/>"


def section_mark(double):
    stub = '<rect x="0" y="30" width="40" height="28" rx="0" fill="url(#f)"/>'
    stubs = stub + ('<rect x="56" y="30" width="40" height="28" fill="url(#f)"/>' if double else "")
    return (
        f"<defs>{linear('f', [(0, '#ffe08a'), (1, '#e59a1c')])}{linear('b', [(0, '#fff4bf'), (1, GOLD)])}</defs>"
        + stubs
        + '<circle cx="48" cy="44" r="34" fill="url(#b)" stroke="#ffffff" stroke-width="4"/>'
        + f'<circle cx="48" cy="44" r="27" fill="none" stroke="{GOLD_DEEP}" stroke-width="1.5"/>'
    )


def section_ground():
    """The mark of a section not yet reached: a dark disc under the day number, with a soft rim."""
    return (
        '<circle cx="48" cy="44" r="34" fill="#0f4a2e" stroke="#ffffff" stroke-opacity="0.22" stroke-width="4"/>'
        '<circle cx="48" cy="44" r="27" fill="none" stroke="#000000" stroke-opacity="0.2" stroke-width="1.5"/>'
    )


def pictures():
    yield Picture("Calendar/Star", 96, 100, star())
    yield Picture("Calendar/Picker", 132, 132, picker())
    yield Picture("Calendar/Future", 48, 48, future_mark())
    yield Picture("Calendar/DayCell", 120, 120, day_cell(), border=(36, 36, 36, 36))
    yield Picture("Calendar/DayCellToday", 120, 120, day_cell(True), border=(36, 36, 36, 36))
    yield Picture("Calendar/Stamp", 220, 224, stamp())
    yield Picture("Calendar/Shine", 80, 240, shine())
    yield Picture("Calendar/Light1", 600, 600, lights(12))
    yield Picture("Calendar/Light2", 600, 600, lights(18))
    yield Picture("Calendar/GoldenLight", 400, 400, golden_light())
    yield Picture("Calendar/TrophyShadow", 220, 60, trophy_shadow())
    yield Picture("Calendar/SectionMarkLeft", 96, 88, section_mark(False))
    yield Picture("Calendar/SectionMarkDouble", 96, 88, section_mark(True))
    yield Picture("Calendar/SectionMarkGround", 96, 88, section_ground())
