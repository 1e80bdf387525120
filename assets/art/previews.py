"""The preview of every customization item, as the customization window shows it in its grid."""

import catalogue

from . import Picture
from .backgrounds import BACKGROUNDS
from .backs import BACKS
from .brand import card_at, scoped
from .cards import STYLES
from .svg import GOLD_LIGHT, shadow_filter

W, H = 300, 380


def faces(style):
    draw = STYLES[style]
    return (
        f"<defs>{shadow_filter('s', 4, 4, 0.35)}</defs><g filter='url(#s)'>"
        + card_at(84, 200, -15, 0.86, scoped(draw("Hearts", 13), "k"))
        + card_at(150, 186, 0, 0.86, scoped(draw("Spades", 1), "a"))
        + card_at(216, 200, 15, 0.86, scoped(draw("Diamonds", 7), "s"))
        + "</g>"
    )


def back(key):
    return (
        f"<defs>{shadow_filter('s', 5, 5, 0.35)}</defs>"
        + f"<g filter='url(#s)'>{card_at(150, 190, 0, 1.45, scoped(BACKS[key](), 'b'))}</g>"
    )


def background(key):
    # The table in miniature, with a row of cards on it so that the colour is seen in use.
    table = f'<svg x="20" y="10" width="260" height="360" viewBox="0 300 1125 1560" preserveAspectRatio="xMidYMid slice">{scoped(BACKGROUNDS[key](), "t")}</svg>'
    faces = (("Spades", 13), ("Hearts", 12), ("Clubs", 11), ("Diamonds", 10))
    cards = "".join(
        card_at(66 + 56 * i, 96 + 14 * i, 0, 0.42, scoped(STYLES["Classic"](s, r), f"c{i}")) for i, (s, r) in enumerate(faces)
    ) + card_at(150, 270, 0, 0.42, scoped(BACKS["Default"](), "cb"))
    return (
        f"<defs><clipPath id='r'><rect x='20' y='10' width='260' height='360' rx='26'/></clipPath></defs>"
        f"<g clip-path='url(#r)'>{table}{cards}</g>"
        '<rect x="20" y="10" width="260" height="360" rx="26" fill="none" stroke="#ffffff" stroke-opacity="0.5" stroke-width="3"/>'
    )


def win_animation(key):
    spec = catalogue.WIN_PATHS[key]
    scale = 0.22
    points = [(150 + x * scale, 190 - y * scale) for x, y in spec["path"]]
    line = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    step = max(1, len(points) // 8)
    cards = "".join(
        card_at(x, y, (i * 23) % 40 - 20, 0.2, scoped(STYLES["Classic"]("Hearts" if i % 2 else "Spades", 1 + i % 13), f"w{i}"))
        for i, (x, y) in enumerate(points[::step])
    )
    return (
        "<defs><radialGradient id='f' cx='0.5' cy='0.45' r='0.7'><stop offset='0' stop-color='#2f8a5b'/>"
        "<stop offset='1' stop-color='#0c3d26'/></radialGradient></defs>"
        '<rect x="20" y="10" width="260" height="360" rx="26" fill="url(#f)" stroke="#ffffff" stroke-opacity="0.5" stroke-width="3"/>'
        f'<polygon points="{line}" fill="none" stroke="{GOLD_LIGHT}" stroke-opacity="0.8" stroke-width="4" stroke-dasharray="2 9" stroke-linecap="round"/>'
        + cards
    )


def preview_name(group, key):
    return f"Previews/{group}/{key}"


def pictures():
    for item in catalogue.GROUPS["CardFaces"]:
        yield Picture(preview_name("CardFaces", item.key), W, H, faces(catalogue.FACE_STYLES[item.key]))
    for item in catalogue.GROUPS["CardBack"]:
        yield Picture(preview_name("CardBack", item.key), W, H, back(item.key))
    for item in catalogue.GROUPS["Background"]:
        yield Picture(preview_name("Background", item.key), W, H, background(item.key))
    for item in catalogue.GROUPS["CardsWinAnimation"]:
        yield Picture(preview_name("CardsWinAnimation", item.key), W, H, win_animation(item.key))
