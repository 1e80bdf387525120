#!/usr/bin/env python3
"""Every day of one month won on the hand-turned clock, with the daily deals from a backend on loopback: bronze,
silver and gold are each met once, and the counters, the stamp and the uploaded results agree."""

import json
import os
import struct
import sys
import tempfile
import time
from pathlib import Path

from daily_support import Driver
from loopback_backend import JsonHandler, start_backend

YEAR, MONTH, DAYS = 2026, 2, 28
NOW = f"{YEAR}-{MONTH:02d}-{DAYS:02d}T09:00:00"
WINNABLE = Path(__file__).resolve().parent.parent / "data" / "winnable.txt"


def winnable_deals():
    """Seed and line of each deal whose line turns every column card up, in file order."""
    deals = []
    for line in WINNABLE.read_text().splitlines():
        if line.strip() and not line.startswith("#"):
            seed, moves = line.split("|")
            deals.append((int(seed), moves.split()))
    return deals


class Backend(JsonHandler):
    """The daily list of the month, and a results endpoint that keeps each body and accepts every record."""

    dailies = []
    received = []

    def do_GET(self):
        if self.path.startswith("/v1/dailies"):
            return self.answer(200, {"data": {"dailies": Backend.dailies}})
        self.answer(404, {})

    def do_POST(self):
        body = json.loads(self.rfile.read(int(self.headers["Content-Length"])))
        Backend.received.append((self.path, body))
        ids = [record["objectId"] for record in body.get("completions", [])]
        self.answer(200, {"data": {"validObjects": ids, "validationErrors": []}})


def as_commands(move):
    if move.startswith("S"):
        return ["tap stock"] * int(move[1:] or 1)
    card, pile = move.split(">")
    return [f"drag {card} {pile}"]


def month_days(path):
    """Day number to its won flag, from the calendar's file of a month."""
    data = path.read_bytes()
    _, count = struct.unpack_from("<Bi", data)
    days = {}
    for i in range(count):
        day, _, _, won = struct.unpack_from("<iBiB", data, 5 + 10 * i)
        days[day] = bool(won)
    return days


def pictures(drive):
    """Each shown picture of the calendar by its object's name: the picture's name."""
    return {p["name"]: p["picture"] for p in drive("nodes")["pictures"] if p["visible"]}


def check_month_look(drive, day):
    """The month's cup and, once every day is won, its stamp in place of the bar."""
    shown = pictures(drive)
    level = 3 if day == DAYS else 2 if day >= 20 else 1 if day >= 10 else 0
    assert shown.get("trophyImage") == f"Trophies/{MONTH:02d}.{level}", (day, shown.get("trophyImage"))
    assert ("dailyStamp" in shown) == (day == DAYS), (day, shown.get("dailyStamp"))
    assert ("goldenLight" in shown) == (day == DAYS), (day, shown.get("goldenLight"))


def win_day(drive, day, seed, line):
    """Plays the day's deal by its line, lets auto-solve finish, and goes back to the calendar; the days at which
    a trophy was presented."""
    drive(f"tap day{day}")
    drive("settle")
    drive("tap playButton")
    drive("settle")
    game = drive.state()["game"]
    assert game["source"] == "daily" and game["seed"] == seed, (day, game)
    for move in line:
        for command in as_commands(move):
            drive(command)
            drive("settle")
    drive("tap autoSolveButton")
    drive("settle")
    won = drive.state()
    assert won["windows"] == ["WinWindow"], (day, won)
    drive("tap newGameButton")
    drive("settle")  # the popup's lights turn for as long as it shows, and count as decoration
    calendar = drive.state()
    assert calendar["view"] == "Calendar", (day, calendar)
    presented = calendar["windows"] == ["TrophyRewardPopup"]
    if presented:
        drive("tap collectButton")
        drive("settle")
        calendar = drive.state()
    assert calendar["windows"] == [] and not calendar["locked"], (day, calendar)
    check_month_look(drive, day)
    return [day] if presented else []


def main():
    program = sys.argv[1]
    days = int(os.environ.get("JOURNEY_DAYS", DAYS))
    deals = winnable_deals()[:DAYS]
    Backend.dailies = [{"id": f"d{day}", "date": f"{YEAR}-{MONTH:02d}-{day:02d}", "dealId": seed}
                       for day, (seed, _) in enumerate(deals, start=1)]
    with tempfile.TemporaryDirectory() as folder:
        work = Path(folder)
        server, certificate = start_backend(work, Backend)
        port = server.server_address[1]
        # The win-screen gift is a journey of its own; here every win ends on the win window alone.
        (work / "config.json").write_text(json.dumps({"baseDomain": f"localhost:{port}", "caFile": str(certificate),
                                                      "remoteConfig": {"winScreenGift": False}}))
        log = open(work / "driver.log", "w")
        drive = Driver(program, work, NOW, log=log)
        started = time.monotonic()
        drive("settle")
        drive("tap dailyChallengeButton")
        drive("settle")
        drive("tap nextButton")
        drive("settle")
        drive("tap okButton")
        drive("settle")
        trophies = []
        for day in range(1, days + 1):
            trophies += win_day(drive, day, *deals[day - 1])
        drive.close()
        server.shutdown()
        log.close()
        print(f"{days} days in {time.monotonic() - started:.0f} s", flush=True)

        # Bronze at ten days, silver at twenty, gold when the month is full, each once.
        met = [(need, name) for need, name in ((10, "bronze"), (20, "silver"), (DAYS, "gold")) if days >= need]
        assert trophies == [need for need, _ in met], trophies
        preferences = json.loads((work / "data" / "preferences.json").read_text())
        for name in ("bronze", "silver", "gold"):
            assert preferences.get(f"{name}_trophy_counter", 0) == (name in dict(met).values()), preferences

        # The month's file holds every day won, and no other.
        stored = month_days(work / "data" / "Games" / "Calendar" / f"{YEAR}-{MONTH}.dat")
        assert {day for day, won in stored.items() if won} == set(range(1, days + 1)), stored

        # The backend got one accepted result for each day, with its date and deal.
        records = [record for path, body in Backend.received if path == "/v1/dailies/completed"
                   for record in body.get("completions", [])]
        by_date = {record["date"]: record for record in records}
        assert len(records) == days == len(by_date), records
        for day in range(1, days + 1):
            record = by_date[f"{YEAR}-{MONTH:02d}-{day:02d}"]
            assert record["dealId"] == deals[day - 1][0] and record["configId"] == f"d{day}", record
            assert record["isCompleted"] is True, record
        history = work / "data" / "Network" / "Requests" / "daily_history.stats"
        assert history.read_bytes() == bytes(5), "every result was accepted, so nothing stays queued"
        errors = [line for line in (work / "driver.log").read_text().splitlines() if "ERROR" in line.upper()]
        assert not errors, errors
    print("ok")


if __name__ == "__main__":
    main()
