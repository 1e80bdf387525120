#!/usr/bin/env python3
"""A deal played by real touches into a position without a useful move: the hint opens the no-more-moves window,
and each of its three ways out is taken: back to the table, the same deal again, and another deal."""

import json
import subprocess
import sys
import tempfile
from pathlib import Path

SEED = 56
# The worked line whose hint is "none": after these moves no move leads anywhere new.
MOVES = ("12s>c3 1s>f0 S17 1c>f1 2c>f1 S3 3c>f1 S 6d>c2 S7 9d>c6 S3 5c>c2 S 4h>c2 S4 12h>c0 S3 3s>c1 2d>c1 S2 "
         "11s>c0 S 10d>c0 S9 9s>c0 S3 6h>c5 3c>c2 S9 2h>c2").split()


def touches(moves):
    """Each written move as driver commands: `S4` taps the stock four times, `9d>c6` drags the run of the 9d."""
    for move in moves:
        if move.startswith("S"):
            for _ in range(int(move[1:] or 1)):
                yield "tap stock"
                yield "wait 0.3"
        else:
            card, pile = move.split(">")
            yield f"drag {card} {pile}"
            yield "wait 0.5"


def drive(program, work, commands):
    result = subprocess.run(
        [program, "--data-dir", str(work / "data"), "--config", str(work / "config.json"),
         "--now", "2026-03-28T09:00:00"],
        input="".join(c + "\n" for c in commands), capture_output=True, text=True, timeout=300)
    answers = [json.loads(line[2:]) for line in result.stdout.splitlines() if line.startswith("= ")]
    assert result.returncode == 0, f"exit code {result.returncode}: {result.stderr}"
    assert len(answers) == len(commands), (len(answers), len(commands), result.stderr[-2000:])
    for command, answer in zip(commands, answers):
        assert answer["ok"], f"{command}: {answer}"
    return answers


def stuck_by_hint():
    """The line played from the deal, then the hint, which finds nothing."""
    return [*touches(MOVES), "settle", "state", "tap hintButton", "settle", "state"]


def main():
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        work = Path(folder)
        (work / "config.json").write_text("{}")
        start = ["settle", "tap levelInput", f"type {SEED}", "tap startCustomLevelButton", "settle"]
        played = stuck_by_hint()
        commands = [*start, *played,
                    # back to the table: the deal goes on where it was
                    "tap closeButton", "settle", "state",
                    # the same deal again, from its start
                    "tap hintButton", "settle", "tap replayButton", "settle", "state",
                    *stuck_by_hint(),
                    # another deal
                    "tap newGameButton", "settle", "state"]
        answers = drive(program, work, commands)
        at = len(start)
        before, after_hint = answers[at + len(played) - 4], answers[at + len(played) - 1]
        assert before["windows"] == [] and before["game"]["seed"] == SEED, before
        assert before["game"]["steps"] > 0, before["game"]
        assert after_hint["windows"] == ["NoMoreMovesWindow"], after_hint
        assert after_hint["hint"] is None and not after_hint["locked"], after_hint

        closed = answers[at + len(played) + 2]
        assert closed["windows"] == [] and closed["view"] == "Game", closed
        assert closed["piles"] == before["piles"] and closed["game"]["seed"] == SEED, closed
        assert closed["game"]["steps"] == before["game"]["steps"], (closed["game"], before["game"])

        replayed = answers[at + len(played) + 7]
        assert replayed["windows"] == [] and replayed["view"] == "Game", replayed
        assert replayed["game"]["seed"] == SEED and replayed["game"]["steps"] == 0, replayed["game"]
        assert all(len(replayed["piles"][f"c{i}"]) == i + 1 for i in range(7)), replayed["piles"]

        again = answers[at + len(played) + 8 + len(played) - 1]
        assert again["windows"] == ["NoMoreMovesWindow"], again
        other = answers[-1]
        assert other["windows"] == [] and other["view"] == "Game", other
        assert other["game"]["seed"] != SEED and other["game"]["steps"] == 0, other["game"]
        assert other["game"]["source"] in ("random", "winning"), other["game"]
    print("ok")


if __name__ == "__main__":
    main()
