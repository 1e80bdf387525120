#!/usr/bin/env python3
"""The guided tutorial from the first launch to its win window, by real touches: the offer window, the 22
prescribed moves in their five stages with wrong moves refused, the auto-solve that ends it, and the analytics
of its stages in order."""

import json
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

# The prescribed moves, stage by stage. The King of hearts goes to column 1, so the later King takes column 0.
STAGES = {
    2: ["drag 1h f0", "drag 2h f0", "drag 3h f0", "drag 1c f1", "drag 2c f1", "drag 3c f1"],
    3: ["drag 8c c2", "drag 7h c2", "drag 6c c2", "drag 5h c2"],
    4: ["drag 13h c1", "drag 12c c1", "drag 11h c1", "drag 10c c1"],
    5: ["drag 9h c1"],
    6: ["tap stock", "drag 13c c0", "drag 12h c0", "tap stock", "drag 11c c0", "drag 10h c0", "drag 9c c0"],
}

EVENT = re.compile(r'calling native method "Analytics\.SendEvent" with data: (\{.*\})$')


def drive(program, work, commands):
    result = subprocess.run(
        [program, "--data-dir", str(work / "data"), "--config", str(work / "config.json"),
         "--now", "2026-03-28T09:00:00"],
        input="".join(c + "\n" for c in commands), capture_output=True, text=True, timeout=600,
        env={**os.environ, "QUORENDIL_LOG": "debug"})
    answers = [json.loads(line[2:]) for line in result.stdout.splitlines() if line.startswith("= ")]
    assert result.returncode == 0, f"exit code {result.returncode}: {result.stderr[-3000:]}"
    assert len(answers) == len(commands), (len(answers), len(commands))
    for command, answer in zip(commands, answers):
        assert answer["ok"], f"{command}: {answer}"
    events = [json.loads(match.group(1)) for match in map(EVENT.search, result.stderr.splitlines()) if match]
    return answers, events


def stage_events(events):
    """Each tutorial event as (name, stage, status)."""
    return [(e["name"], e["params"]["Step_Number"], e["params"].get("Step_Status"))
            for e in events if e["name"].startswith("Tutorial_Step_")]


def assert_highlight_frames_column(pictures, column, top_card):
    """The one lit highlight hangs from the column's head, just above it, down past its top card."""
    lit = [p["rect"] for p in pictures if p["name"] == "Piles/Highlight" and p["visible"]]
    head = next(p["rect"] for p in pictures if p["name"] == column)
    card = next(p["rect"] for p in pictures if p["name"] == "face" and (p["picture"] or "").endswith(top_card))
    assert len(lit) == 1, lit
    top, bottom = lit[0][1], lit[0][1] + lit[0][3]
    assert head[1] - 20 < top < head[1], (lit, head)
    assert card[1] + card[3] < bottom < card[1] + card[3] + 20, (lit, card)


def drop_shadows(pictures, pile):
    """The card shadows showing on a pile's place: a stack of cards casts one."""
    x, y, width, height = next(p["rect"] for p in pictures if p["name"] == pile)
    return [p for p in pictures if p["name"] == "Cards/DropShadow" and p["visible"]
            and x < p["rect"][0] + p["rect"][2] / 2 < x + width and y < p["rect"][1] + p["rect"][3] / 2 < y + height]


def main():
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        work = Path(folder)
        (work / "config.json").write_text(json.dumps({"remoteConfig": {"onboardingDemonstration": True}}))
        commands = ["settle", "state", "tap startButton", "settle", "state",
                    # wrong moves at the start: another card, another pile, the stock
                    "drag 3c f1", "settle", "drag 1h f1", "settle", "tap stock", "settle", "state"]
        marks = {}
        for stage, moves in STAGES.items():
            for move in moves:
                commands += [move, "settle"]
            commands.append("state")
            marks[stage] = len(commands) - 1
            if stage == 4:
                commands.append("nodes")  # the run's column lit for the next step
                marks["lit"] = len(commands) - 1
        commands += [
            # at stage 7 the cards take no touch
            "drag 4h f0", "settle", "state",
            "tap autoSolveButton", "nodes", "wait 6", "nodes",
            # touches stay locked through the end animation; a tap where the skip was only ends it sooner
            "tap 540,1810", "settle", "state",
            "tap continueButton", "settle", "state"]
        answers, events = drive(program, work, commands)

        offer, dealt, refused = answers[1], answers[4], answers[11]
        assert offer["windows"] == ["TutorialWindow"] and offer["game"] is None, offer
        assert dealt["view"] == "Game" and dealt["game"]["source"] == "tutorial", dealt
        assert dealt["piles"]["c6"] == ["-4h", "-9c", "-12h", "-13h", "-5h", "1c"], dealt["piles"]
        assert refused["piles"] == dealt["piles"] and refused["game"]["steps"] == 0, refused

        assert answers[marks[2]]["piles"]["f0"] == ["1h", "2h", "3h"], answers[marks[2]]["piles"]
        assert answers[marks[4]]["piles"]["c1"] == ["13h", "12c", "11h", "10c"], answers[marks[4]]["piles"]
        assert_highlight_frames_column(answers[marks["lit"]]["pictures"], "c1", "Clubs.10")
        for pile in ("stock", "f2", "f3"):  # five cards, and thirteen in each full foundation
            assert len(drop_shadows(answers[marks["lit"]]["pictures"], pile)) == 1, pile
        final = answers[marks[6]]["piles"]
        assert final["c0"] == ["13c", "12h", "11c", "10h", "9c"], final
        columns = [final[f"c{i}"] for i in range(7)]
        assert not any(card.startswith("-") for pile in columns for card in pile), final
        assert answers[marks[6]]["game"]["steps"] == 22, answers[marks[6]]["game"]

        for solving in (answers[-9], answers[-7]):  # auto-solving, then in the end animation
            assert not [n for n in solving["nodes"] if n["name"] == "skipButton"], "the skip stays on the table"
        hints = [[n["text"] for n in nodes["nodes"] if n["name"] == "skipHint"] for nodes in (answers[-9], answers[-7])]
        assert hints == [[], ["Tap to skip"]], f"the end animation's hint, before it and in it: {hints}"
        still = answers[-11]
        assert still["piles"] == final, still["piles"]
        won = answers[-4]
        assert won["windows"] == ["TutorialWinWindow"], won
        menu = answers[-1]
        assert menu["view"] == "MainMenu" and menu["windows"] == [], menu

        expected = []
        for stage in range(1, 9):
            expected += [("Tutorial_Step_Started", stage, None), ("Tutorial_Step_Completed", stage, "Completed")]
        assert stage_events(events) == expected, stage_events(events)
        assert all(e["defaultParametersBitMask"] == 128 for e in events if e["name"].startswith("Tutorial_")), events

        again, _ = drive(program, work, ["settle", "state"])
        assert again[1]["view"] == "MainMenu" and again[1]["windows"] == [], "the tutorial is offered once"
    print("ok")


if __name__ == "__main__":
    main()
