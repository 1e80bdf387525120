#!/usr/bin/env python3
"""The calendar through the driver on a hand-turned clock: a future day unlocked by a video, a won day replayed
without a celebration, the month turned by its arrows, and the onboarding shown once."""

import json
import re
import struct
import sys
import tempfile
from pathlib import Path

from daily_support import Driver

NOW = "2026-03-28T09:00:00"


def month_file(days):
    """The calendar's file of a month: version, count, then day number, version, seed and won flag of each day."""
    body = b"".join(struct.pack("<iBiB", day, 0, 0, 1) for day in days)
    return struct.pack("<Bi", 0, len(days)) + body


def visible(drive, name):
    return any(node["name"] == name for node in drive("nodes")["nodes"])


def play_label(drive):
    return next(node["text"] for node in drive("nodes")["nodes"] if node["name"] == "label" and node.get("text"))


def advert_calls(log):
    """The interstitial and rewarded placements the game asked the plug-in for, in order."""
    calls = re.findall(r'calling native method "Ads\.Show(Interstitial|Rewarded)" with data: (.*)', log)
    return [f"{kind} {next(iter(json.loads(data).values()))}" for kind, data in calls]


def main():
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        work = Path(folder)
        (work / "config.json").write_text(json.dumps({"interstitial": "shown", "rewarded": "granted"}))
        calendar = work / "data" / "Games" / "Calendar"
        calendar.mkdir(parents=True)
        (calendar / "2026-3.dat").write_bytes(month_file([27]))

        log_path = work / "driver.log"
        log = open(log_path, "w")
        drive = Driver(program, work, NOW, log=log)
        drive("settle")
        drive("tap dailyChallengeButton")
        drive("settle")
        assert drive.state()["windows"] == ["CalendarTutorialWindow"], "the onboarding comes first"
        drive("tap nextButton")
        drive("settle")
        drive("tap okButton")
        drive("settle")
        opened = drive.state()
        assert opened["view"] == "Calendar" and opened["windows"] == [] and not opened["locked"], opened
        assert visible(drive, "day28") and not visible(drive, "day32")

        # A future day starts once the video rewards it.
        drive("tap day30")
        drive("settle")
        assert play_label(drive) == "Play"
        drive("tap playButton")
        drive("settle")
        game = drive.state()
        assert game["view"] == "Game" and game["game"]["source"] == "daily", game
        assert game["game"]["seed"] == 20260330, game["game"]

        # Back to the calendar: the game was not won, so nothing is celebrated.
        drive("tap backToMenuButton")
        drive("settle")
        back = drive.state()
        assert back["view"] == "Calendar" and back["windows"] == [] and not back["locked"], back

        # The won day offers a replay of the same deal.
        drive("tap day27")
        drive("settle")
        assert play_label(drive) == "Replay"
        drive("tap playButton")
        drive("settle")
        replay = drive.state()
        assert replay["game"]["seed"] == 20260327, replay["game"]
        drive("tap backToMenuButton")
        drive("settle")
        assert drive.state()["windows"] == [], "a replayed day is not celebrated"

        # Turning the month: April holds the last day a video unlocks, so there is no month after it.
        drive("tap nextMonthButton")
        drive("settle")
        assert any(node.get("text") == "April 2026" for node in drive("nodes")["nodes"])
        assert not visible(drive, "nextMonthButton") and visible(drive, "prevMonthButton")
        drive("back")
        drive("settle")
        assert drive.state()["view"] == "MainMenu"
        drive.close()
        log.close()
        # The video unlocks the future day without an interstitial; the replay comes after the daily one, and
        # leaving each game asks for the daily exit.
        calls = advert_calls(log_path.read_text())
        expected = ["Rewarded futureDaily", "Interstitial gameExitDaily"] + ["Interstitial gameStartDaily",
                                                                             "Interstitial gameExitDaily"]
        assert calls == expected, calls

        # The next run opens the calendar without the onboarding.
        again = Driver(program, work, NOW)
        again("settle")
        again("tap dailyChallengeButton")
        again("settle")
        assert again.state()["windows"] == [] and again.state()["view"] == "Calendar"
        again.close()
    print("ok")


if __name__ == "__main__":
    main()
