#!/usr/bin/env python3
"""A deal from its first move to the win window: played by real taps and drags, left for the menu, continued,
finished by auto-solve, with its bonus, records, analytics and the result the backend receives."""

import json
import os
import subprocess
import sys
import tempfile
from pathlib import Path

from loopback_backend import JsonHandler, start_backend

SEED = 821
# Moves that turn every column card of the seed up, from where auto-solve wins.
LINE = ("9d>c4 2s>c3 12d>c5 10s>c2 1c>f0 9c>c4 13c>c0 6s>c5 S4 8s>c2 7d>c2 S 1d>f1 2d>f1 S2 1h>f2 S 1s>f3 "
        "2s>f3 3d>f1 9h>c1 3s>f3 12s>c5 11d>c5 13h>c2 5d>c2 12h>c5 8d>c4 13s>c6 10h>c5 4d>f1 8c>c1 5d>f1 "
        "6d>f1").split()
LEAVE_AFTER = 12  # moves played before the player goes back to the menu
POLLS = 300  # looks at the table while auto-solve runs, more than its run takes


class Backend(JsonHandler):
    """The results endpoint: it keeps each body and accepts every record it lists."""

    received = []

    def do_POST(self):
        body = json.loads(self.rfile.read(int(self.headers["Content-Length"])))
        Backend.received.append((self.headers["Host"], self.path, body))
        ids = [record["objectId"] for record in body.get("completions", [])]
        self.answer(200, {"data": {"validObjects": ids, "validationErrors": []}})

    def do_GET(self):
        self.answer(404, {})


def drive(program, work, commands):
    result = subprocess.run(
        [program, "--data-dir", str(work / "data"), "--config", str(work / "config.json"),
         "--now", "2026-03-28T09:00:00"],
        input="".join(c + "\n" for c in commands), capture_output=True, text=True, timeout=600,
        env={**os.environ, "QUORENDIL_LOG": "debug"})
    answers = [json.loads(line[2:]) for line in result.stdout.splitlines() if line.startswith("= ")]
    assert result.returncode == 0, f"exit code {result.returncode}: {result.stderr}"
    assert len(answers) == len(commands), (len(answers), len(commands), result.stderr[-2000:])
    for command, answer in zip(commands, answers):
        assert answer["ok"], f"{command}: {answer}"
    errors = [line for line in result.stderr.splitlines() if "ERROR" in line.upper()]
    assert not errors, errors
    return answers, result.stderr


def as_commands(move):
    """A written move as the player makes it: taps on the stock, or a drag of the card onto its pile."""
    if move.startswith("S"):
        return ["tap stock", "settle"] * int(move[1:] or 1)
    card, pile = move.split(">")
    return [f"drag {card} {pile}", "settle"]


def kept_calls(log, method):
    """The payloads of one operation that the plug-in's stand-in received, in order."""
    marker = f"plug-in stand-in: kept {method} "
    return [json.loads(line.split(marker, 1)[1]) for line in log.splitlines() if marker in line]


def events(log, name):
    return [call["params"] for call in kept_calls(log, "Analytics.SendEvent") if call["name"] == name]


def screens(log):
    return [call["screen"] for call in kept_calls(log, "Analytics.ScreenOpened")]


def play(moves):
    return [command for move in moves for command in as_commands(move)]


def text_of(nodes, name):
    return next(node["text"] for node in nodes if node["name"] == name)


def main():
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        work = Path(folder)
        server, certificate = start_backend(work, Backend)
        port = server.server_address[1]
        (work / "config.json").write_text(json.dumps({"baseDomain": f"localhost:{port}", "caFile": str(certificate)}))

        first, log = drive(program, work, [
            "settle", "tap levelInput", f"type {SEED}", "tap startCustomLevelButton", "settle", "state",
            *play(LINE[:LEAVE_AFTER]), "state", "tap backToMenuButton", "settle", "state"])
        dealt, before_leaving, menu = first[5], first[-4], first[-1]
        assert dealt["game"]["seed"] == SEED and dealt["game"]["steps"] == 0, dealt["game"]
        assert before_leaving["game"]["steps"] > 0, before_leaving["game"]
        assert menu["view"] == "MainMenu" and menu["game"] is None, menu
        assert len(events(log, "Game_Deal_Started")) == 1, events(log, "Game_Deal_Started")
        skipped = [call for call in kept_calls(log, "Analytics.SendEvent") if call["name"] == "Tutorial_Skipped"]
        assert skipped == [{"name": "Tutorial_Skipped", "params": {}, "defaultParametersBitMask": 0}], \
            "a first launch without the onboarding skips the tutorial, with no default parameters"

        rest = play(LINE[LEAVE_AFTER:])
        second, log = drive(program, work, [
            "settle", "tap continueButton", "settle", "state", *rest, "state", "tap autoSolveButton",
            *["wait 0.02", "state"] * POLLS, "settle", "state", "nodes"])
        continued, solvable, won, nodes = second[3], second[4 + len(rest)], second[-2], second[-1]["nodes"]
        for field in ("source", "seed", "score", "steps"):
            assert continued["game"][field] == before_leaving["game"][field], (field, continued, before_leaving)
        assert all(not card.startswith("-") for i in range(7) for card in solvable["piles"][f"c{i}"]), solvable
        assert won["windows"] == ["WinWindow"] and not won["locked"], won
        assert all(len(won["piles"].get(f"f{i}", [])) in (0, 13) for i in range(4)), won["piles"]

        # The last look at the running game: one card left to go, then the record is closed.
        running = [answer for answer in second[5 + len(rest):-2] if answer.get("game")]
        last = running[-1]
        left = [(pile, cards) for pile, cards in last["piles"].items() if not pile.startswith("f") and cards]
        assert len(left) <= 1 and all(len(cards) == 1 for pile, cards in left), left
        landed = sum(60 + (45 if pile == "waste" else 0) for pile, cards in left)
        # The clock runs until the last card lands, which the frames that settle the game may pass a second on:
        # the bonus is reckoned on the time the finished game books, no earlier than the last look's.
        finished = events(log, "Game_Deal_Finished")
        assert len(finished) == 1, finished
        score, time = last["game"]["score"] + landed, finished[0]["Spent_Time"]
        assert last["game"]["time"] <= time <= last["game"]["time"] + 1, (last["game"], finished)
        final = score + max(0, 2 * score - 10 * time)

        # The win window, the records and the analytics agree on the bonus.
        assert text_of(nodes, "scoreText") == str(final), (text_of(nodes, "scoreText"), final)
        assert text_of(nodes, "bestScoreText") == str(final), nodes
        assert finished[0]["Score"] == final and finished[0]["Spent_Time"] == time, finished
        assert str(finished[0]["Game_ID"]) == str(SEED) and finished[0]["Game_Result"] == "Victory", finished
        assert events(log, "Tutorial_Skipped") == [], "the tutorial is skipped once"
        started = events(log, "Game_Deal_Started")
        assert len(started) == 1 and started[0]["Is_Continued"] is True, started
        [complete] = kept_calls(log, "Game.ReportComplete")  # the session of this run: from the continue on
        assert complete["hasWon"] is True and 0 < complete["gameTime"] <= time, complete
        assert screens(log)[-1] == "Win", screens(log)

        preferences = json.loads((work / "data" / "preferences.json").read_text())
        assert preferences["stats_best_score"] == final and preferences["stats_best_time"] == time, preferences
        assert preferences["deals_completed_counter"] == 1 and preferences["tutorial_completed"], preferences
        assert preferences["deals_random_completed_counter"] == 1, preferences
        assert not (work / "data" / "Games" / "last_game.dat").exists(), "a won game leaves no saved game"

        # The backend got the result once and accepted it, so nothing stays queued.
        results = [body for host, path, body in Backend.received if path == "/v1/levels/completed"]
        assert len(results) == 1, Backend.received
        assert Backend.received[0][0].startswith("stats.localhost"), Backend.received[0]
        [record] = results[0]["completions"]
        assert record["dealId"] == SEED and record["time"] == time and record["isCompleted"] is True, record
        assert record["completedAt"].startswith("2026-03-28T09:"), record
        history = work / "data" / "Network" / "Requests" / "levels_history.stats"
        assert history.read_bytes() == bytes(5), history.read_bytes()
        server.shutdown()
    print("ok")


if __name__ == "__main__":
    main()
