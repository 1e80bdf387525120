"""The customization items: the four groups, their keys, which are open from the start, and the win paths.

The pictures, the configuration resources and the checks all read this one list.
"""

import math
from dataclasses import dataclass


@dataclass(frozen=True)
class Item:
    key: str
    open_by_default: bool


GROUPS = {
    "CardFaces": [Item("Default", True), Item("FacesLargePrint", True), Item("FacesDeco", False)],
    "CardBack": [
        Item("Default", True),
        Item("BackNavy", True),
        Item("BackEmerald", False),
        Item("BackMidnight", False),
        Item("BackPlum", False),
        Item("BackGold", False),
    ],
    "Background": [
        Item("Default", True),
        Item("TableBlue", True),
        Item("TableRed", False),
        Item("TableTeal", False),
        Item("TableWalnut", False),
        Item("TableSlate", False),
    ],
    "CardsWinAnimation": [
        Item("Default", True),
        Item("WinHeart", True),
        Item("WinStar", False),
        Item("WinFigureEight", False),
    ],
}

# A second background offer, chosen by the remote "backgroundType": the darker tables come first and open.
BACKGROUND_CONFIGS = {
    "Default": GROUPS["Background"],
    "Evening": [
        Item("Default", True),
        Item("TableSlate", True),
        Item("TableWalnut", True),
        Item("TableBlue", False),
        Item("TableRed", False),
        Item("TableTeal", False),
    ],
}

# The picture set of each card-face item.
FACE_STYLES = {"Default": "Classic", "FacesLargePrint": "LargePrint", "FacesDeco": "Deco"}


def _ring(n=48, r=360):
    return [(r * math.cos(2 * math.pi * i / n), r * math.sin(2 * math.pi * i / n)) for i in range(n)]


def _heart(n=64, size=26):
    points = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        points.append((size * x, size * y + 60))
    return points


def _star(r1=430, r2=190):
    return [
        ((r1 if i % 2 == 0 else r2) * math.cos(math.radians(90 + 36 * i)), (r1 if i % 2 == 0 else r2) * math.sin(math.radians(90 + 36 * i)))
        for i in range(10)
    ]


def _figure_eight(n=64, w=380, h=560):
    return [(w * math.sin(2 * math.pi * i / n) * math.cos(2 * math.pi * i / n), h * math.sin(2 * math.pi * i / n)) for i in range(n)]


# Closed loops in layout units, about the middle of the table, x to the right and y up.
WIN_PATHS = {
    "Default": {"path": _ring(), "speed": 1100, "loops": 3},
    "WinHeart": {"path": _heart(), "speed": 1100, "loops": 3},
    "WinStar": {"path": _star(), "speed": 1200, "loops": 3},
    "WinFigureEight": {"path": _figure_eight(), "speed": 1200, "loops": 2},
}


def all_keys():
    return {group: [item.key for item in items] for group, items in GROUPS.items()}
