"""The six card backs. Every back is framed by a white margin, so that stacked backs stay readable."""

from . import Picture
from .svg import GOLD, GOLD_DEEP, GOLD_LIGHT, linear, star_points

W, H = 150, 222


def framed(ground, pattern_defs, pattern_fill, centre, line=GOLD):
    return (
        f"<defs>{linear('g', ground)}{pattern_defs}"
        "<clipPath id='inner'><rect x='8' y='8' width='134' height='206' rx='6'/></clipPath></defs>"
        f'<rect x="0.6" y="0.6" width="{W - 1.2}" height="{H - 1.2}" rx="11" fill="#fbf8f1" stroke="#c9c2b0" stroke-width="1.2"/>'
        '<rect x="8" y="8" width="134" height="206" rx="6" fill="url(#g)"/>'
        f'<g clip-path="url(#inner)"><rect x="8" y="8" width="134" height="206" fill="{pattern_fill}"/>{centre}</g>'
        f'<rect x="12" y="12" width="126" height="198" rx="4" fill="none" stroke="{line}" stroke-width="1" opacity="0.85"/>'
    )


def medallion(fill, ring, letter_fill):
    return (
        f'<circle cx="75" cy="111" r="27" fill="{fill}" stroke="{ring}" stroke-width="2"/>'
        f'<circle cx="75" cy="111" r="22.5" fill="none" stroke="{ring}" stroke-width="0.8"/>'
        f'<text x="75" y="122" font-size="31" text-anchor="middle" fill="{letter_fill}" '
        'font-family="Inter Display" font-weight="bold">Q</text>'
    )


def lattice_red():
    defs = (
        '<pattern id="p" width="14" height="14" patternUnits="userSpaceOnUse" patternTransform="rotate(45 75 111)">'
        '<path d="M0 0 H14 M0 0 V14" stroke="#ffffff" stroke-opacity="0.22" stroke-width="1.4"/>'
        '<circle cx="7" cy="7" r="1.6" fill="#ffd7a8" fill-opacity="0.55"/></pattern>'
    )
    return framed([(0, "#c21f3a"), (1, "#8c0f24")], defs, "url(#p)", medallion("#9d1429", GOLD, GOLD_LIGHT))


def guilloche_navy():
    rings = "".join(
        f'<circle cx="{cx}" cy="{cy}" r="10" fill="none" stroke="{GOLD}" stroke-opacity="0.35" stroke-width="0.8"/>'
        for cx in range(0, 21, 10) for cy in range(0, 21, 10)
    )
    defs = f'<pattern id="p" width="20" height="20" patternUnits="userSpaceOnUse">{rings}</pattern>'
    return framed([(0, "#1f4e9c"), (1, "#102a5c")], defs, "url(#p)", medallion("#143774", GOLD, GOLD_LIGHT))


def sunburst_emerald():
    import math

    rays = " ".join(
        f"M75 111 L{75 + 200 * math.cos(math.radians(a)):.1f} {111 + 200 * math.sin(math.radians(a)):.1f} "
        f"L{75 + 200 * math.cos(math.radians(a + 5)):.1f} {111 + 200 * math.sin(math.radians(a + 5)):.1f} Z"
        for a in range(0, 360, 10)
    )
    centre = (
        f'<path d="{rays}" fill="#ffffff" fill-opacity="0.08"/>'
        + "".join(f'<circle cx="75" cy="111" r="{r}" fill="none" stroke="{GOLD}" stroke-opacity="0.45" stroke-width="0.9"/>' for r in (40, 52, 64))
        + f'<polygon points="{star_points(75, 111, 30, 13, 8, -90)}" fill="{GOLD}" stroke="{GOLD_DEEP}" stroke-width="1"/>'
        + f'<circle cx="75" cy="111" r="9" fill="#0f5a3a" stroke="{GOLD_LIGHT}" stroke-width="1.2"/>'
    )
    return framed([(0, "#1b7a50"), (1, "#0c4a2f")], "", "none", centre)


def starry_midnight():
    import random

    rng = random.Random(7)  # a fixed sky, the same on every build
    stars = "".join(
        f'<circle cx="{rng.uniform(8, 142):.1f}" cy="{rng.uniform(8, 214):.1f}" r="{rng.choice((0.6, 0.8, 1.1)):.1f}" '
        f'fill="#ffffff" opacity="{rng.uniform(0.35, 0.95):.2f}"/>'
        for _ in range(90)
    )
    moon = (
        f'<circle cx="75" cy="111" r="24" fill="{GOLD_LIGHT}"/><circle cx="85" cy="103" r="21" fill="#1a2452"/>'
        f'<polygon points="{star_points(96, 126, 6, 2.5)}" fill="{GOLD_LIGHT}"/>'
    )
    return framed([(0, "#26306b"), (1, "#0d1230")], "", "none", stars + moon, line=GOLD_LIGHT)


def waves_plum():
    defs = (
        '<pattern id="p" width="24" height="12" patternUnits="userSpaceOnUse">'
        '<path d="M0 10 Q6 2 12 10 T24 10" fill="none" stroke="#f4d8ff" stroke-opacity="0.32" stroke-width="1.3"/>'
        "</pattern>"
    )
    return framed([(0, "#6a2c8a"), (1, "#3a1450")], defs, "url(#p)", medallion("#4e1d68", GOLD, GOLD_LIGHT))


def weave_gold():
    defs = (
        '<pattern id="p" width="16" height="16" patternUnits="userSpaceOnUse">'
        '<rect x="0" y="0" width="8" height="8" fill="#ffffff" fill-opacity="0.18"/>'
        '<rect x="8" y="8" width="8" height="8" fill="#ffffff" fill-opacity="0.18"/>'
        '<path d="M0 4 H8 M12 8 V16" stroke="#7a4f0a" stroke-opacity="0.25" stroke-width="1"/></pattern>'
    )
    return framed([(0, "#e9b949"), (1, "#b67d14")], defs, "url(#p)", medallion("#c48a1c", "#fff3cf", "#fff8e2"), line="#fff3cf")


BACKS = {
    "Default": lattice_red,
    "BackNavy": guilloche_navy,
    "BackEmerald": sunburst_emerald,
    "BackMidnight": starry_midnight,
    "BackPlum": waves_plum,
    "BackGold": weave_gold,
}


def pictures():
    for key, draw in BACKS.items():
        yield Picture(f"Backs/{key}", W, H, draw())
