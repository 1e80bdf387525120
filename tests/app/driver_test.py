#!/usr/bin/env python3
"""The driver's answers: one line a command, "= " and a JSON object with "ok" and "ms" first."""

import json
import struct
import subprocess
import sys
import tempfile
from pathlib import Path


def drive(program, work, commands, *arguments):
    result = subprocess.run(
        [program, "--data-dir", str(work / "data"), "--config", str(work / "config.json"), *arguments],
        input="".join(c + "\n" for c in commands), capture_output=True, text=True, timeout=120)
    answers = []
    for line in result.stdout.splitlines():
        assert line.startswith("= "), f"not an answer: {line!r}"
        answers.append(json.loads(line[2:]))
    return result, answers


def small_controls(nodes, screen_width):
    """The touchable controls whose touch area is under 120 layout units either way, on a table 1125 wide."""
    least = 120 * screen_width / 1125 - 0.1  # rects come rounded to a tenth of a pixel
    return [n for n in nodes if n["touchable"] and min(n["rect"][2:]) < least]


class Checks:
    def __init__(self):
        self.failures = []

    def that(self, condition, what):
        if not condition:
            self.failures.append(what)


def png_header(path):
    """Width, height and colour type (2 for RGB, 6 for RGB with alpha) of a PNG file, or None."""
    header = Path(path).read_bytes()[:26]
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return (*struct.unpack(">II", header[16:24]), header[25])


def main():
    program = sys.argv[1]
    check = Checks()
    with tempfile.TemporaryDirectory() as folder:
        work = Path(folder)
        (work / "config.json").write_text("{}")
        shot = work / "menu.png"
        commands = ["settle", "nodes", "tap levelInput", "tap 5000,5000", "tap nowhereButton", "drag 100,100 900,900",
                    "type hello", "wait 1.5", "focus off", "focus on", "pause on", "pause off", "state",
                    f"shot {shot}", "frobnicate", "wait soon", "monkey soon", "back", "settle"]
        result, answers = drive(program, work, commands, "--now", "2026-03-28T09:00:00")
        check.that(result.returncode == 0, f"exit code {result.returncode}: {result.stderr}")
        check.that(len(answers) == len(commands) - 1, f"{len(answers)} answers to {len(commands)} commands, the last after quitting")
        for command, answer in zip(commands, answers):
            check.that(list(answer)[:2] == ["ok", "ms"], f"{command}: answer starts {list(answer)[:2]}")
            check.that(isinstance(answer["ms"], (int, float)) and answer["ms"] >= 0, f"{command}: ms {answer['ms']}")
            check.that(answer["ok"] or "error" in answer, f"{command}: a failure without an error")
        by_command = dict(zip(commands, answers))
        for command in ("settle", "tap levelInput", "drag 100,100 900,900", "type hello", "wait 1.5", "focus off",
                        "pause on", f"shot {shot}", "back"):
            check.that(by_command[command]["ok"], f"{command} failed: {by_command[command]}")
        for command in ("tap 5000,5000", "tap nowhereButton", "frobnicate", "wait soon", "monkey soon"):
            check.that(not by_command[command]["ok"], f"{command} did not fail")
        check.that("not on screen" in by_command["tap 5000,5000"].get("error", ""), "off-screen tap error")
        nodes = by_command["nodes"]["nodes"]
        button = [n for n in nodes if n["name"] == "winningDealButton"]
        check.that(len(button) == 1 and button[0]["touchable"], f"the winnable-deal button in {nodes}")
        if button:
            x, y, width, height = button[0]["rect"]
            check.that(0 < x and x + width < 1080 and 0 < y and y + height < 1920, f"button rect {button[0]['rect']}")
            check.that(width >= 120 and height >= 120, "the button's touch area is at least 120 units each way")
        check.that(not small_controls(nodes, 1080), f"touch areas under 120 units: {small_controls(nodes, 1080)}")
        check.that(any(n["text"] == "Play" for n in nodes), "the play button's label")
        state = by_command["state"]
        check.that(state["view"] == "MainMenu" and state["game"] is None and state["windows"] == [], f"state {state}")
        check.that(png_header(shot) == (1080, 1920, 2), f"the shot is {png_header(shot)}: a screen, opaque, as RGB")

        windows = {"musicToggle": ["tap settingsButton"],
                   "tab3": ["tap playButton", "settle", "tap customizationButton"]}
        for control, way in windows.items():
            result, answers = drive(program, work, ["settle", *way, "settle", "nodes"])
            nodes = answers[-1].get("nodes", []) if answers else []
            check.that(any(n["name"] == control for n in nodes), f"{control} after {way}: {result.stderr}")
            check.that(not small_controls(nodes, 1080), f"under 120 units after {way}: {small_controls(nodes, 1080)}")

        result, answers = drive(program, work, ["settle", "nodes"], "--screen", "1536x2048")
        check.that(result.returncode == 0 and len(answers) == 2, f"another screen: {result.stderr}")
        if len(answers) == 2:
            check.that(not small_controls(answers[1]["nodes"], 1536), "touch areas under 120 units on 1536x2048")
            for node in answers[1]["nodes"]:
                x, y, width, height = node["rect"]
                check.that(x >= 0 and y >= 0 and x + width <= 1536 and y + height <= 2048, f"clipped on 1536x2048: {node}")
    for failure in check.failures:
        print("FAILED:", failure)
    print(f"{len(check.failures)} failures")
    return 1 if check.failures else 0


if __name__ == "__main__":
    sys.exit(main())
