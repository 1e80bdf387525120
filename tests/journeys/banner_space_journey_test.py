#!/usr/bin/env python3
"""The game screen keeps the banner's height free at the bottom: the plug-in reports it at start-up, and the
bottom bar with undo and hint stands that much higher, while the top bar stays where it was."""

import json
import sys
import tempfile
from pathlib import Path

from drive import Drive

BANNER = 200  # pixels


def rects(program, config):
    with tempfile.TemporaryDirectory() as folder:
        work = Path(folder)
        (work / "config.json").write_text(json.dumps(config))
        with Drive(program, work) as drive:
            drive("tap winningDealButton")
            drive("settle")
            return {node["name"]: node["rect"] for node in drive("nodes")["nodes"]}


def main():
    program = sys.argv[1]
    plain, banner = rects(program, {}), rects(program, {"bannerHeight": BANNER})
    for name in ("undoButton", "hintButton", "customizationButton"):
        x, y, width, height = banner[name]
        assert abs(plain[name][1] - y - BANNER) < 1, (name, plain[name], banner[name])
        assert y + height <= 1920 - BANNER, (name, banner[name])
    for name in ("backToMenuButton", "settingsButton", "stepsText"):
        assert plain[name] == banner[name], (name, plain[name], banner[name])
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
