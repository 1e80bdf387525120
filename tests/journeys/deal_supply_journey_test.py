#!/usr/bin/env python3
"""Deals from a fresh installation without a backend: the configuration shipped with the game gives the deals.
The winnable-deal button deals a seed whose winning line is known; then every third new deal is such a seed and
the others are random seeds from the configuration's range."""

import json
import sys
import tempfile
from pathlib import Path

from drive import Drive

DATA = Path(__file__).resolve().parent.parent / "data"


def winnable_seeds():
    lines = (DATA / "winnable.txt").read_text().splitlines()
    return {int(line.split("|")[0]) for line in lines if line and not line.startswith("#")}


def main():
    program = sys.argv[1]
    shipped = json.loads((Path(program).parent / "assets" / "Resources" / "DefaultData" / "LevelConfig.json")
                         .read_text())["data"]
    with tempfile.TemporaryDirectory() as folder:
        work = Path(folder)
        (work / "config.json").write_text("{}")
        games = []
        with Drive(program, work) as drive:
            for button in ("winningDealButton", "newDealButton", "newDealButton", "newDealButton"):
                drive(f"tap {button}")
                drive("settle")
                games.append(drive.state()["game"])
                drive("tap backToMenuButton")
                drive("settle")

    solvable = set(shipped["solvableDealIds"])
    assert [game["source"] for game in games] == ["winning", "random", "random", "winning"], games
    for game in (games[0], games[3]):
        assert game["seed"] in solvable and game["seed"] in winnable_seeds(), game
    assert games[0]["seed"] != games[3]["seed"], games
    for game in games[1:3]:
        assert shipped["range"]["start"] <= game["seed"] <= shipped["range"]["end"], game
        assert game["seed"] not in solvable, game
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
