#!/usr/bin/env python3
"""Unlocking a card back by video, rewarded, not rewarded and with no video, and the choice kept over a restart."""

import json
import sys
import tempfile
from pathlib import Path

from drive import Drive

LOCKED_BACK = "item2"  # the third back, which a video unlocks


def page(work, kind):
    return (work / "data" / "Customization" / "PagesData" / f"{kind}.data").read_bytes()


def keys(data):
    """The keys of a page file: a version byte, a 32-bit count, then each key after its length byte."""
    count, at, found = int.from_bytes(data[1:5], "little"), 5, []
    for _ in range(count):
        length = data[at]
        found.append(data[at + 1:at + 1 + length].decode())
        at += 1 + length
    assert at == len(data), data
    return found


def open_backs(drive):
    names = {node["name"] for node in drive("nodes")["nodes"]}
    drive("tap continueButton" if "continueButton" in names else "tap playButton")
    drive("settle")
    drive("tap customizationButton")
    drive("settle")
    drive("tap tab1")
    drive("settle")


def main():
    program = sys.argv[1]
    for mode, unlocked in (("granted", True), ("unrewarded", False), ("none", False)):
        with tempfile.TemporaryDirectory() as folder:
            work = Path(folder)
            (work / "config.json").write_text(json.dumps({"rewarded": mode}))
            with open(work / "log.txt", "w") as log, Drive(program, work, log=log) as drive:
                open_backs(drive)
                assert keys(page(work, "CardBack")) == ["Default"]
                drive(f"tap {LOCKED_BACK}")
                drive("wait 2")
                state = drive("state")
                assert not state["locked"], state
                assert state["windows"] == ["CustomizationWindow"], state
                item = work / "data" / "Customization" / "ItemsData" / "BackEmerald.data"
                assert item.exists() == unlocked and (not unlocked or item.read_bytes() == b"\0\1"), mode
                expected = ["BackEmerald"] if unlocked else ["Default"]
                assert keys(page(work, "CardBack")) == expected, (mode, keys(page(work, "CardBack")))
            # an item won by video is counted once, and the plug-in hears the count alone
            won = (work / "log.txt").read_text().count(
                '"Analytics.UpdateUserProperties" with data: {"userProperties":{"RVCustomization_Received":1}}')
            assert won == (1 if unlocked else 0), (mode, won)
            if unlocked:
                with Drive(program, work) as drive:  # the choice and the unlock are there after a restart
                    open_backs(drive)
                    assert keys(page(work, "CardBack")) == ["BackEmerald"]
                    names = {node["name"] for node in drive("nodes")["nodes"]}
                    assert "customizationButton" in names and "mark" not in names, names
                    drive("tap item0")
                    drive("settle")
                    assert keys(page(work, "CardBack")) == ["Default"]
    print("ok")


if __name__ == "__main__":
    main()
