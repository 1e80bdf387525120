"""The win-screen gift: the box in two parts, the rays behind it and the reward's icon."""

import math

from . import Picture
from .svg import GOLD, GOLD_DEEP, GOLD_LIGHT, linear, radial


def box():
    return (
        f"<defs>{linear('b', [(0, '#e0303e'), (1, '#9c1526')], x2=1, y2=0)}{linear('r', [(0, GOLD_LIGHT), (1, GOLD_DEEP)], x2=1, y2=0)}</defs>"
        '<ellipse cx="150" cy="212" rx="130" ry="10" fill="#000" opacity="0.25"/>'
        '<path d="M30 10 H270 V196 C270 204 264 210 256 210 H44 C36 210 30 204 30 196 Z" fill="url(#b)"/>'
        '<path d="M30 10 H270 V40 H30 Z" fill="#000" opacity="0.18"/>'
        '<rect x="128" y="10" width="44" height="200" fill="url(#r)"/>'
        '<path d="M44 24 V196" stroke="#fff" stroke-opacity="0.25" stroke-width="8" stroke-linecap="round"/>'
    )


def cover():
    return (
        f"<defs>{linear('c', [(0, '#f04a57'), (1, '#b81b2e')])}{linear('r', [(0, GOLD_LIGHT), (1, GOLD_DEEP)], x2=1, y2=0)}</defs>"
        '<path d="M104 58 C70 10 30 14 40 40 C48 60 90 62 140 62 Z" fill="url(#r)" stroke="#a8700e" stroke-width="3"/>'
        '<path d="M196 58 C230 10 270 14 260 40 C252 60 210 62 160 62 Z" fill="url(#r)" stroke="#a8700e" stroke-width="3"/>'
        '<rect x="14" y="56" width="292" height="66" rx="12" fill="url(#c)"/>'
        '<rect x="14" y="104" width="292" height="18" rx="6" fill="#000" opacity="0.15"/>'
        '<rect x="128" y="56" width="44" height="66" fill="url(#r)"/>'
        f'<circle cx="150" cy="60" r="16" fill="{GOLD}" stroke="#a8700e" stroke-width="3"/>'
        '<path d="M26 66 H294" stroke="#fff" stroke-opacity="0.35" stroke-width="6" stroke-linecap="round"/>'
    )


def rays():
    wedges = []
    for i in range(16):
        a, b = math.radians(i * 22.5), math.radians(i * 22.5 + 11)
        wedges.append(f"M300 300 L{300 + 300 * math.cos(a):.1f} {300 + 300 * math.sin(a):.1f} L{300 + 300 * math.cos(b):.1f} {300 + 300 * math.sin(b):.1f} Z")
    return (
        f"<defs>{radial('l', [(0, '#fffbe6', 0.9), (0.5, GOLD_LIGHT, 0.4), (1, GOLD, 0)])}</defs>"
        f'<path d="{" ".join(wedges)}" fill="url(#l)"/>'
    )


def light():
    return f"<defs>{radial('g', [(0, '#ffffff', 0.95), (0.35, GOLD_LIGHT, 0.55), (1, GOLD, 0)])}</defs><circle cx='200' cy='200' r='200' fill='url(#g)'/>"


def hint_reward():
    from .icons import ICONS

    return (
        f"<defs>{radial('f', [(0, '#5ec98a'), (1, '#1e7a47')], cx=0.5, cy=0.35, r=0.7)}</defs>"
        '<circle cx="80" cy="84" r="72" fill="#000" opacity="0.22"/>'
        f'<circle cx="80" cy="80" r="72" fill="url(#f)" stroke="{GOLD_LIGHT}" stroke-width="6"/>'
        f'<g transform="translate(36 34) scale(1.4)">{ICONS["Hint"]}</g>'
    )


def pictures():
    yield Picture("Gift/Box", 300, 224, box())
    yield Picture("Gift/Cover", 320, 126, cover())
    yield Picture("Gift/Rays", 600, 600, rays())
    yield Picture("Gift/Light", 400, 400, light())
    yield Picture("Gift/RewardHint", 160, 164, hint_reward())
