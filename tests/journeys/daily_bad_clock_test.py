#!/usr/bin/env python3
"""The calendar on clocks and settings it must survive: before its first month, on a leap day with midnight passing
while it is open, across the changes to and from summer time, past the end of the system clock's nanoseconds, and
with a negative or enormous number of video days. Each time the calendar opens, turns its month, starts a daily
game and leaves the game touchable, and back from the game the calendar is touchable on the game's day."""

import json
import sys
import tempfile
from pathlib import Path

from daily_support import Driver

# the local clock, the remote settings, whether the month is turned back, the deal that starts, and the time zone
CASES = [
    ("2021-06-01T09:00:00", {}, False, 20210601, None),
    ("2024-02-29T23:59:50", {}, False, 20240229, None),  # the picked day stays the leap day after midnight
    # summer time begins while the calendar is open, and ends during the daily game
    ("2026-03-29T01:59:50", {}, False, 20260329, "Europe/Berlin"),
    ("2026-10-25T02:59:00", {}, False, 20261025, "Europe/Berlin"),
    ("2026-03-28T09:00:00", {"numberOfRVDays": -5}, True, 20260228, None),
    ("2026-03-28T09:00:00", {"numberOfRVDays": 2147483647}, True, 20260228, None),
    # past 2262, where nanoseconds since 1970 no longer fit in 64 bits
    ("2263-12-31T23:00:00", {"numberOfRVDays": 2147483647}, True, 22631130, None),
]


def picked_day(drive):
    """The number of the day cell under the calendar's picker mark."""
    answer = drive("nodes")
    marks = [p["rect"] for p in answer["pictures"] if p["name"] == "picker" and p["visible"]]
    assert len(marks) == 1, marks
    x, y, width, height = marks[0]
    centre = (x + width / 2, y + height / 2)
    days = [int(n["name"][3:]) for n in answer["nodes"] if n["name"].startswith("day") and n["name"][3:].isdigit()
            and n["rect"][0] <= centre[0] <= n["rect"][0] + n["rect"][2]
            and n["rect"][1] <= centre[1] <= n["rect"][1] + n["rect"][3]]
    assert len(days) == 1, days
    return days[0]


def main():
    program = sys.argv[1]
    for now, remote, turn, seed, zone in CASES:
        with tempfile.TemporaryDirectory() as folder:
            work = Path(folder)
            (work / "config.json").write_text(json.dumps({"remoteConfig": remote}))
            drive = Driver(program, work, now, zone=zone)
            drive("settle")
            drive("tap dailyChallengeButton")
            drive("settle")
            drive("tap nextButton")
            drive("tap okButton")
            drive("settle")
            drive("wait 20")
            drive("settle")
            if turn:
                drive("tap prevMonthButton")
                drive("settle")
            drive("tap playButton")
            drive("settle")
            state = drive.state()
            assert state["view"] == "Game" and not state["locked"], (now, remote, state)
            assert state["game"]["seed"] == seed, (now, remote, state["game"])
            drive("wait 60")
            drive("tap backToMenuButton")
            drive("settle")
            back = drive.state()
            assert back["view"] == "Calendar" and not back["locked"] and back["windows"] == [], (now, back)
            assert picked_day(drive) == seed % 100, (now, zone)
            drive.close()
    print("ok")


if __name__ == "__main__":
    main()
