"""Twelve monthly trophies, each with its own motif and numeral, at four levels: none yet, bronze, silver, gold."""

from . import Picture
from .svg import SUIT_PATHS, linear, radial, star_points

W, H = 220, 260
NUMERALS = ("I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII")

# Metal of each level: light, middle and deep tone, and the engraving's colour.
METALS = {
    1: ("#ffd9b0", "#cd7f32", "#6e3a12", "#8a4a1a"),
    2: ("#ffffff", "#c4ccd6", "#6c7684", "#7d8896"),
    3: ("#fff4bf", "#f2c14e", "#a8700e", "#b07a12"),
}


def _flake():
    arms = []
    for i in range(6):
        arms.append(
            f'<g transform="rotate({i * 60})"><path d="M0 0 V-24 M0 -14 L-7 -21 M0 -14 L7 -21 M0 -6 L-5 -11 M0 -6 L5 -11"/></g>'
        )
    return f'<g fill="none" stroke-width="3.4" stroke-linecap="round">{"".join(arms)}</g>'


def _heart(size=44, dy=0):
    s = size / 100
    return f'<path d="{SUIT_PATHS["Hearts"]}" transform="translate({-50 * s} {-50 * s + dy}) scale({s})" stroke="none"/>'


def _clover():
    leaves = "".join(f'<g transform="rotate({a})">{_heart(22, -11)}</g>' for a in (0, 120, 240))
    return leaves + '<path d="M0 4 C2 12 6 18 10 22" fill="none" stroke-width="3.5" stroke-linecap="round"/>'


def _tulip():
    return (
        '<path d="M0 24 V2" fill="none" stroke-width="3.5"/><path d="M0 18 C-10 16 -14 8 -14 2 C-6 4 -2 10 0 18 Z" stroke="none"/>'
        '<path d="M-13 -20 L-6 -12 L0 -22 L6 -12 L13 -20 C15 -4 8 4 0 4 C-8 4 -15 -4 -13 -20 Z" stroke="none"/>'
    )


def _blossom():
    petals = "".join(f'<ellipse cx="0" cy="-13" rx="8" ry="12" transform="rotate({a})" stroke="none"/>' for a in range(0, 360, 72))
    return petals + '<circle r="6" fill="#fff" fill-opacity="0.55" stroke="none"/>'


def _sun():
    rays = "".join(f'<path d="M0 -16 L4 -26 L-4 -26 Z" transform="rotate({a})" stroke="none"/>' for a in range(0, 360, 30))
    return rays + '<circle r="13" stroke="none"/>'


def _wave():
    return (
        '<g fill="none" stroke-width="4" stroke-linecap="round">'
        '<path d="M-24 -6 C-16 -16 -8 -16 0 -6 C8 4 16 4 24 -6"/><path d="M-24 8 C-16 -2 -8 -2 0 8 C8 18 16 18 24 8"/></g>'
    )


def _star():
    return f'<polygon points="{star_points(0, 2, 24, 10)}" stroke="none"/>'


def _apple():
    return (
        '<path d="M0 -10 C-6 -16 -22 -16 -22 2 C-22 16 -10 26 0 22 C10 26 22 16 22 2 C22 -16 6 -16 0 -10 Z" stroke="none"/>'
        '<path d="M0 -10 C0 -16 2 -20 6 -24" fill="none" stroke-width="3"/><path d="M4 -16 C8 -24 16 -24 18 -20 C14 -16 8 -14 4 -16 Z" stroke="none"/>'
    )


def _acorn():
    return (
        '<path d="M-16 -4 C-16 12 -8 22 0 26 C8 22 16 12 16 -4 Z" stroke="none"/>'
        '<path d="M-19 -4 C-19 -16 19 -16 19 -4 Z" stroke="none"/><path d="M0 -14 V-22" fill="none" stroke-width="3.5" stroke-linecap="round"/>'
    )


def _moon():
    return (
        '<path d="M6 -24 A24 24 0 1 0 22 12 A19 19 0 1 1 6 -24 Z" stroke="none"/>'
        f'<polygon points="{star_points(12, -6, 6, 2.5)}" stroke="none"/>'
    )


def _pine():
    return (
        '<path d="M0 -26 L12 -10 H6 L16 4 H8 L20 18 H-20 L-8 4 H-16 L-6 -10 H-12 Z" stroke="none"/>'
        '<rect x="-3.5" y="18" width="7" height="8" stroke="none"/>'
    )


MOTIFS = (_flake, _heart, _clover, _tulip, _blossom, _sun, _wave, _star, _apple, _acorn, _moon, _pine)

CUP = (
    "M52 40 H168 C168 96 150 128 122 138 L118 156 H102 L98 138 C70 128 52 96 52 40 Z"
)
HANDLES = "M54 52 C26 52 24 96 66 108 M166 52 C194 52 196 96 154 108"
FOOT = "M82 168 C82 160 92 156 110 156 C128 156 138 160 138 168 L142 184 H78 Z"


def trophy(month, level):
    motif = MOTIFS[month - 1]()
    if level == 0:
        return _outline(motif, month)
    light, mid, deep, engraving = METALS[level]
    defs = (
        linear("metal", [(0, deep), (0.22, mid), (0.45, light), (0.62, mid), (1, deep)], x2=1, y2=0)
        + linear("foot", [(0, mid), (1, deep)])
        + linear("plinth", [(0, "#4a3424"), (1, "#22160e")])
        + radial("medal", [(0, light), (0.7, mid), (1, deep)], cx=0.4, cy=0.35, r=0.7)
    )
    return (
        f"<defs>{defs}</defs>"
        f'<ellipse cx="110" cy="246" rx="86" ry="10" fill="#000" opacity="0.25"/>'
        f'<path d="M58 200 H162 L172 244 H48 Z" fill="url(#plinth)"/><path d="M58 200 H162 L163 206 H57 Z" fill="#fff" opacity="0.12"/>'
        f'<rect x="84" y="212" width="52" height="22" rx="4" fill="url(#metal)" stroke="{deep}" stroke-width="1.2"/>'
        f'<text x="110" y="229" font-size="16" text-anchor="middle" fill="{engraving}" font-family="Inter Display" font-weight="bold">{NUMERALS[month - 1]}</text>'
        f'<path d="M74 184 H146 L152 200 H68 Z" fill="url(#foot)"/>'
        f'<path d="{HANDLES}" fill="none" stroke="{deep}" stroke-width="13" stroke-linecap="round"/>'
        f'<path d="{HANDLES}" fill="none" stroke="url(#metal)" stroke-width="8" stroke-linecap="round"/>'
        f'<path d="{FOOT}" fill="url(#metal)" stroke="{deep}" stroke-width="1.5"/>'
        f'<path d="{CUP}" fill="url(#metal)" stroke="{deep}" stroke-width="2"/>'
        f'<path d="M50 36 H170 V46 H50 Z" fill="url(#metal)" stroke="{deep}" stroke-width="1.5" rx="3"/>'
        f'<circle cx="110" cy="86" r="32" fill="url(#medal)" stroke="{deep}" stroke-width="2"/>'
        f'<circle cx="110" cy="86" r="27" fill="none" stroke="{light}" stroke-width="1.2" opacity="0.8"/>'
        f'<g transform="translate(110 86)" fill="{engraving}" stroke="{engraving}">{motif}</g>'
        '<path d="M66 52 C68 84 78 108 94 122" fill="none" stroke="#fff" stroke-opacity="0.55" stroke-width="5" stroke-linecap="round"/>'
    )


def _outline(motif, month):
    """The trophy still to be won: a quiet glass silhouette with its motif."""
    tone = 'fill="#ffffff" fill-opacity="0.16" stroke="#ffffff" stroke-opacity="0.45" stroke-width="2.5"'
    return (
        f'<path d="M58 200 H162 L172 244 H48 Z" {tone}/><path d="M74 184 H146 L152 200 H68 Z" {tone}/>'
        f'<path d="{HANDLES}" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="9" stroke-linecap="round"/>'
        f'<path d="{FOOT}" {tone}/><path d="{CUP}" {tone}/><path d="M50 36 H170 V46 H50 Z" {tone}/>'
        f'<g transform="translate(110 86)" fill="#ffffff" fill-opacity="0.5" stroke="#ffffff" stroke-opacity="0.5">{motif}</g>'
        f'<text x="110" y="229" font-size="16" text-anchor="middle" fill="#fff" fill-opacity="0.5" font-family="Inter Display" font-weight="bold">{NUMERALS[month - 1]}</text>'
    )


def trophy_name(month, level):
    return f"Trophies/{month:02d}.{level}"


def pictures():
    for month in range(1, 13):
        for level in range(4):
            yield Picture(trophy_name(month, level), W, H, trophy(month, level))
