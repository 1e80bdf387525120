"""The interface icons: white shapes on a clear ground, 64 units square, tinted by the screens as needed."""

import math

from . import Picture
from .svg import SUIT_PATHS, star_points

S = 64
def stroke(width=6):
    return f'fill="none" stroke="#fff" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"'


STROKE = stroke()
FILL = 'fill="#fff"'


def gear():
    teeth = "".join(f'<rect x="27" y="4" width="10" height="13" rx="2" {FILL} transform="rotate({i * 45} 32 32)"/>' for i in range(8))
    ring = "M32 14 A18 18 0 1 1 31.99 14 Z M32 24 A8 8 0 1 0 32.01 24 Z"
    return teeth + f'<path d="{ring}" fill-rule="evenodd" {FILL}/>'


def arc_arrow(start, end, r=20, head=True, cx=32, cy=34):
    a0, a1 = math.radians(start), math.radians(end)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    large = 1 if (end - start) % 360 > 180 else 0
    path = f'<path d="M{x0:.2f} {y0:.2f} A{r} {r} 0 {large} 1 {x1:.2f} {y1:.2f}" {STROKE}/>'
    if not head:
        return path
    # a filled head pointing along the arc's direction at its start
    tangent = a0 - math.pi / 2
    tip = (x0 + 9 * math.cos(tangent), y0 + 9 * math.sin(tangent))
    side = [(x0 + 9 * math.cos(a0 + s), y0 + 9 * math.sin(a0 + s)) for s in (0, math.pi)]
    points = " ".join(f"{x:.2f},{y:.2f}" for x, y in (tip, *side))
    return path + f'<polygon points="{points}" {FILL} stroke="#fff" stroke-width="2" stroke-linejoin="round"/>'


def mini_card(x, y, w, h, turn=0, content=""):
    return (
        f'<g transform="rotate({turn} {x + w / 2} {y + h / 2})"><rect x="{x}" y="{y}" width="{w}" height="{h}" rx="4" '
        f'fill="none" stroke="#fff" stroke-width="5"/>{content}</g>'
    )


def suit_icon(name, cx, cy, size):
    s = size / 100
    return f'<path d="{SUIT_PATHS[name]}" {FILL} transform="translate({cx - 50 * s} {cy - 50 * s}) scale({s})"/>'


ICONS = {
    "Back": f'<path d="M40 12 L20 32 L40 52" {stroke(7)}/>',
    "Close": f'<path d="M16 16 L48 48 M48 16 L16 48" {stroke(7)}/>',
    "Settings": gear(),
    "Undo": (
        f'<path d="M20 22 H38 C48 22 54 29 54 37 C54 45 48 52 38 52 H22" {STROKE}/>'
        f'<polygon points="8,22 22,11 22,33" {FILL} stroke="#fff" stroke-width="3" stroke-linejoin="round"/>'
    ),
    "Hint": (
        f'<path d="M32 6 C20 6 13 15 13 24 C13 32 18 36 21 41 L21 45 H43 L43 41 C46 36 51 32 51 24 C51 15 44 6 32 6 Z" {FILL}/>'
        f'<rect x="22" y="48" width="20" height="5" rx="2" {FILL}/><rect x="25" y="55" width="14" height="4" rx="2" {FILL}/>'
        '<path d="M26 22 C27 17 31 15 34 15" fill="none" stroke="#000" stroke-opacity="0.25" stroke-width="3" stroke-linecap="round"/>'
    ),
    "Customize": (
        mini_card(6, 14, 26, 38, -14)
        + mini_card(22, 10, 26, 38, 0)
        + f'<g transform="rotate(14 48 31)"><rect x="36" y="12" width="24" height="38" rx="4" {FILL}/></g>'
    ),
    "Calendar": (
        f'<rect x="8" y="12" width="48" height="44" rx="7" fill="none" stroke="#fff" stroke-width="5"/>'
        f'<rect x="8" y="12" width="48" height="13" rx="6" {FILL}/><rect x="17" y="5" width="6" height="13" rx="3" {FILL}/>'
        f'<rect x="41" y="5" width="6" height="13" rx="3" {FILL}/>'
        + "".join(f'<rect x="{x}" y="{y}" width="7" height="6" rx="1.5" {FILL}/>' for x in (16, 28.5, 41) for y in (31, 43))
    ),
    "Replay": arc_arrow(-60, 230),
    "Video": (
        f'<rect x="5" y="16" width="38" height="32" rx="7" {FILL}/><path d="M45 28 L59 19 V45 L45 36 Z" {FILL}/>'
        '<path d="M19 25 L31 32 L19 39 Z" fill="#000" fill-opacity="0.35"/>'
    ),
    "Lock": (
        f'<path d="M20 28 V20 C20 12 26 7 32 7 C38 7 44 12 44 20 V28" {STROKE}/>'
        f'<rect x="12" y="27" width="40" height="31" rx="7" {FILL}/><circle cx="32" cy="40" r="4.5" fill="#000" fill-opacity="0.35"/>'
        '<rect x="30" y="42" width="4" height="8" rx="2" fill="#000" fill-opacity="0.35"/>'
    ),
    "Tick": f'<path d="M12 34 L26 47 L52 18" {stroke(8)}/>',
    "Heart": suit_icon("Hearts", 32, 33, 50),
    "ArrowLeft": f'<path d="M38 12 L18 32 L38 52" {stroke(8)}/>',
    "ArrowRight": f'<path d="M26 12 L46 32 L26 52" {stroke(8)}/>',
    "Play": '<path d="M20 10 L52 32 L20 54 Z" fill="#fff" stroke="#fff" stroke-width="4" stroke-linejoin="round"/>',
    "Home": (
        f'<path d="M8 31 L32 10 L56 31" {STROKE}/><path d="M15 28 V54 H27 V40 H37 V54 H49 V28" {FILL}/>'
    ),
    "Star": f'<polygon points="{star_points(32, 34, 28, 12)}" {FILL} stroke="#fff" stroke-width="3" stroke-linejoin="round"/>',
    "Trophy": (
        f'<path d="M18 8 H46 V24 C46 34 40 40 32 40 C24 40 18 34 18 24 Z" {FILL}/>'
        f'<path d="M18 13 H9 C9 24 14 28 20 29 M46 13 H55 C55 24 50 28 44 29" {stroke(4)}/>'
        f'<rect x="29" y="39" width="6" height="9" {FILL}/><rect x="19" y="48" width="26" height="8" rx="2" {FILL}/>'
    ),
    "Help": (
        f'<circle cx="32" cy="32" r="26" fill="none" stroke="#fff" stroke-width="5"/>'
        f'<path d="M23 25 C23 19 27 15 32 15 C38 15 42 19 42 24 C42 31 33 31 33 39" {stroke(5)}/>'
        f'<circle cx="33" cy="47" r="3.6" {FILL}/>'
    ),
    "Privacy": (
        f'<path d="M32 5 L54 13 V30 C54 44 44 54 32 59 C20 54 10 44 10 30 V13 Z" {FILL}/>'
        '<path d="M22 32 L29 39 L43 24" fill="none" stroke="#000" stroke-opacity="0.4" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>'
    ),
    "Document": (
        f'<path d="M14 6 H38 L50 18 V58 H14 Z" {FILL}/>'
        '<path d="M21 28 H43 M21 37 H43 M21 46 H35" stroke="#000" stroke-opacity="0.35" stroke-width="4" stroke-linecap="round"/>'
        '<path d="M38 6 V18 H50" fill="#000" fill-opacity="0.25"/>'
    ),
    "Consent": (
        f'<circle cx="26" cy="20" r="10" {FILL}/><path d="M8 54 C8 40 16 33 26 33 C31 33 35 34 38 37" {STROKE}/>'
        f'<path d="M44 34 L56 38.5 V46 C56 52 51 56 44 58 C37 56 32 52 32 46 V38.5 Z" {FILL}/>'
    ),
    "HowToPlay": (
        mini_card(12, 10, 32, 46, -10)
        + f'<g transform="rotate(10 42 33)"><rect x="26" y="10" width="32" height="46" rx="5" {FILL}/>'
        '<text x="42" y="44" font-size="28" text-anchor="middle" fill="#000" fill-opacity="0.4" font-family="Lato" font-weight="900">?</text></g>'
    ),
    "Music": (
        f'<path d="M24 46 V12 L52 6 V40" {stroke(5)}/>'
        f'<ellipse cx="17" cy="47" rx="9" ry="7.5" {FILL}/><ellipse cx="45" cy="41" rx="9" ry="7.5" {FILL}/>'
        f'<path d="M24 18 L52 12" {stroke(7)}/>'
    ),
    "Sound": (
        f'<path d="M8 24 H19 L33 11 V53 L19 40 H8 Z" {FILL} stroke="#fff" stroke-width="3" stroke-linejoin="round"/>'
        f'<path d="M41 22 C45 27 45 37 41 42 M48 15 C56 24 56 40 48 49" {stroke(5)}/>'
    ),
    "Vibration": (
        f'<rect x="20" y="8" width="24" height="48" rx="5" {FILL}/>'
        f'<path d="M12 20 L8 26 L12 32 L8 38 L12 44 M52 20 L56 26 L52 32 L56 38 L52 44" {stroke(4)}/>'
        '<rect x="28" y="48" width="8" height="3" rx="1.5" fill="#000" fill-opacity="0.35"/>'
    ),
    "TabFaces": mini_card(13, 6, 38, 52, 0, suit_icon("Spades", 32, 32, 24)),
    "TabBacks": (
        f'<rect x="13" y="6" width="38" height="52" rx="5" {FILL}/>'
        '<path d="M19 14 L45 50 M45 14 L19 50 M32 12 V52 M17 32 H47" stroke="#000" stroke-opacity="0.3" stroke-width="3"/>'
    ),
    "TabBackgrounds": (
        f'<rect x="5" y="12" width="54" height="40" rx="6" fill="none" stroke="#fff" stroke-width="5"/>'
        f'<path d="M10 48 L25 30 L35 40 L42 33 L54 48 Z" {FILL}/><circle cx="44" cy="23" r="5" {FILL}/>'
    ),
    "TabAnimations": (
        f'<path d="M28 6 C30 20 36 26 50 28 C36 30 30 36 28 50 C26 36 20 30 6 28 C20 26 26 20 28 6 Z" {FILL}/>'
        f'<path d="M48 38 C49 45 52 48 58 49 C52 50 49 53 48 60 C47 53 44 50 38 49 C44 48 47 45 48 38 Z" {FILL}/>'
    ),
}


def pictures():
    for name, body in ICONS.items():
        yield Picture(f"Icons/{name}", S, S, body)
