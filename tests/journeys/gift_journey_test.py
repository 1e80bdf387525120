#!/usr/bin/env python3
"""Three won deals: the gift's panel counts them on the win window, and the third opens the reward window,
whose box opens on a tap and whose gift is collected once."""

import json
import sys
import tempfile
from pathlib import Path

from drive import Drive, win_test_deal


def main():
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        work = Path(folder)
        (work / "config.json").write_text("{}")
        for won in range(1, 4):
            with Drive(program, work) as drive:
                win_test_deal(drive)
                drive("wait 4.5")  # the panel's fade-in, its wait and the bar's step
                texts = {node["name"]: node.get("text") for node in drive("nodes")["nodes"]}
                prefs = json.loads((work / "data" / "preferences.json").read_text())
                assert prefs.get("gift_claimed", 0) == (1 if won == 3 else 0), prefs
                state = drive("state")
                if won < 3:
                    assert texts.get("completedLevelsProgress") == f"{won}/3", texts
                    assert state["windows"] == ["WinWindow"] and not state["locked"], state
                else:
                    assert state["windows"] == ["WinWindow", "GiftRewardWindow"], state
                    names = {node["name"] for node in drive("nodes")["nodes"]}
                    assert "tapToOpenButton" in names and "collectButton" not in names, names
                    drive("tap 540,600")
                    drive("wait 1")
                    texts = {node["name"]: node.get("text") for node in drive("nodes")["nodes"]}
                    assert texts.get("countText") == "x5" and "collectButton" in texts, texts
                    drive("tap collectButton")
                    drive("settle")
                    names = {node["name"] for node in drive("nodes")["nodes"]}
                    assert "collectButton" not in names and "mainMenuButton" in names, names
                drive("tap mainMenuButton")
                drive("settle")
        with Drive(program, work) as drive:  # a fourth win: no panel, no second gift
            win_test_deal(drive)
            drive("wait 4.5")
            names = {node["name"] for node in drive("nodes")["nodes"]}
            assert "completedLevelsProgress" not in names, names
            assert drive("state")["windows"] == ["WinWindow"]
    print("ok")


if __name__ == "__main__":
    main()
