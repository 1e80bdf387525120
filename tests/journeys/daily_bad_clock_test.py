#!/usr/bin/env python3
"""The calendar on clocks and settings it must survive: before its first month, on a leap day with midnight passing
while it is open, at the end of the system clock's range, and with a negative or enormous number of video days. Each
time the calendar opens, turns its month, starts a daily game and leaves the game touchable."""

import json
import sys
import tempfile
from pathlib import Path

from daily_support import Driver

# the clock, the remote settings, whether the month is turned back, and the deal that starts
CASES = [
    ("2021-06-01T09:00:00", {}, False, 20210601),
    ("2024-02-29T23:59:50", {}, False, 20240229),  # the picked day stays the leap day after midnight
    ("2026-03-28T09:00:00", {"numberOfRVDays": -5}, True, 20260228),
    ("2026-03-28T09:00:00", {"numberOfRVDays": 2147483647}, True, 20260228),
    # the reminders' times are system-clock nanoseconds, which end in 2262: the latest clock the game keeps
    ("2261-12-31T23:00:00", {"numberOfRVDays": 2147483647}, True, 22611130),
]


def main():
    program = sys.argv[1]
    for now, remote, turn, seed in CASES:
        with tempfile.TemporaryDirectory() as folder:
            work = Path(folder)
            (work / "config.json").write_text(json.dumps({"remoteConfig": remote}))
            drive = Driver(program, work, now)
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
            drive.close()
    print("ok")


if __name__ == "__main__":
    main()
