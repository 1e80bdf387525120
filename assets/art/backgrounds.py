"""The six table backgrounds: felt with a soft vignette, and two with a grain of their own."""

from . import Picture
from .svg import radial

W, H = 1125, 2436


def felt(light, mid, deep, grain_seed, grain=0.10):
    return (
        "<defs>"
        + radial("v", [(0, light), (0.3, light), (0.7, mid), (1, deep)], cx=0.5, cy=0.42, r=0.8)
        + f'<filter id="n" x="0" y="0" width="100%" height="100%"><feTurbulence type="fractalNoise" baseFrequency="0.9" '
        f'numOctaves="2" seed="{grain_seed}"/><feColorMatrix type="saturate" values="0"/>'
        f'<feComponentTransfer><feFuncA type="linear" slope="{grain}"/></feComponentTransfer></filter>'
        + radial("edge", [(0.35, "#000", 0), (0.6, "#000", 0.06), (0.8, "#000", 0.2), (1, "#000", 0.42)], cx=0.5, cy=0.5, r=0.75)
        + "</defs>"
        f'<rect width="{W}" height="{H}" fill="url(#v)"/>'
        f'<rect width="{W}" height="{H}" filter="url(#n)"/>'
        f'<rect width="{W}" height="{H}" fill="url(#edge)"/>'
    )


def wood():
    return (
        "<defs>"
        '<filter id="w" x="0" y="0" width="100%" height="100%"><feTurbulence type="fractalNoise" baseFrequency="0.004 0.09" '
        'numOctaves="3" seed="11"/><feColorMatrix type="matrix" values="0 0 0 0 0.36  0 0 0 0 0.2  0 0 0 0 0.1  0.9 0 0 0 0"/></filter>'
        + radial("v", [(0, "#8a5a36"), (0.6, "#6b4226"), (1, "#3d2414")], cx=0.5, cy=0.42, r=0.75)
        + radial("edge", [(0.35, "#000", 0), (0.6, "#000", 0.06), (0.8, "#000", 0.22), (1, "#000", 0.48)], cx=0.5, cy=0.5, r=0.75)
        + "</defs>"
        f'<rect width="{W}" height="{H}" fill="url(#v)"/>'
        f'<rect width="{W}" height="{H}" filter="url(#w)" opacity="0.55"/>'
        f'<rect width="{W}" height="{H}" fill="url(#edge)"/>'
    )


BACKGROUNDS = {
    "Default": lambda: felt("#2f8a5b", "#1f6b45", "#0c3d26", 3),
    "TableBlue": lambda: felt("#2f6fb0", "#1f4f8a", "#0d2a52", 5),
    "TableRed": lambda: felt("#a8344a", "#7d1f33", "#42101b", 7),
    "TableTeal": lambda: felt("#2a9a98", "#1a7170", "#0a3c3c", 9),
    "TableWalnut": wood,
    "TableSlate": lambda: felt("#4a5566", "#333c4a", "#161b24", 13, grain=0.08),
}


def pictures():
    for key, draw in BACKGROUNDS.items():
        # Soft surfaces: one pixel a unit is as sharp as they get.
        yield Picture(f"Backgrounds/{key}", W, H, draw(), scale=1)
