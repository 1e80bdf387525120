#!/usr/bin/env python3
"""A deal played through the driver by real taps and drags, left by quitting, and continued in a new run."""

import json
import subprocess
import sys
import tempfile
from pathlib import Path

SEED = 788  # its columns end 6c 8d 4d 12c 9s 10c 7h, over an ace of spades under the 8d


def drive(program, work, commands):
    result = subprocess.run(
        [program, "--data-dir", str(work / "data"), "--config", str(work / "config.json"),
         "--now", "2026-03-28T09:00:00"],
        input="".join(c + "\n" for c in commands), capture_output=True, text=True, timeout=300)
    answers = [json.loads(line[2:]) for line in result.stdout.splitlines() if line.startswith("= ")]
    assert result.returncode == 0, f"exit code {result.returncode}: {result.stderr}"
    for command, answer in zip(commands, answers):
        assert answer["ok"], f"{command}: {answer}"
    return answers


def main():
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        work = Path(folder)
        (work / "config.json").write_text("{}")
        first = drive(program, work, [
            "settle", "state", "tap levelInput", f"type {SEED}", "tap startCustomLevelButton", "settle", "state",
            "drag 8d c4", "settle", "tap 1s", "settle", "tap 6c", "settle", "tap stock", "wait 0.5", "tap stock",
            "settle", "state"])
        menu, dealt, played = first[1], first[6], first[-1]
        assert menu["view"] == "MainMenu" and menu["game"] is None, menu
        assert dealt["view"] == "Game", dealt
        assert dealt["game"]["seed"] == SEED and dealt["game"]["steps"] == 0, dealt["game"]
        piles = dealt["piles"]
        assert [len(piles[f"c{i}"]) for i in range(7)] == [1, 2, 3, 4, 5, 6, 7], piles
        assert len(piles["stock"]) == 24 and piles["waste"] == [], piles
        assert all(card.startswith("-") for i in range(7) for card in piles[f"c{i}"][:-1]), piles
        cards = [card.lstrip("-") for pile in piles.values() for card in pile]
        assert len(set(cards)) == 52, cards

        piles = played["piles"]
        assert piles["c4"][-2:] == ["9s", "8d"], piles["c4"]
        assert piles["c1"] == [] and piles["c0"] == [], piles
        assert piles["c6"][-2:] == ["7h", "6c"], piles["c6"]
        assert ["1s"] in [piles[f"f{i}"] for i in range(4)], piles
        assert len(piles["waste"]) == 2 and len(piles["stock"]) == 22, piles
        assert played["game"]["steps"] == 5 and played["game"]["score"] > 0, played["game"]

        second = drive(program, work, ["settle", "state", "tap continueButton", "settle", "state"])
        assert second[1]["view"] == "MainMenu", second[1]
        continued = second[-1]
        assert continued["view"] == "Game", continued
        assert continued["piles"] == played["piles"], (continued["piles"], played["piles"])
        for field in ("source", "seed", "score", "steps"):
            assert continued["game"][field] == played["game"][field], (field, continued["game"], played["game"])
    print("ok")


if __name__ == "__main__":
    main()
