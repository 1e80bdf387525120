#!/usr/bin/env python3
"""A short monkey: random play on one screen size over a few seeds, every check passing, games played, the menu,
the table and some window reached.

monkey_test.py DRIVER WxH EVENTS SEED...
"""

import json
import subprocess
import sys
import tempfile
from pathlib import Path


def monkey(program, size, seed, events):
    with tempfile.TemporaryDirectory() as folder:
        work = Path(folder)
        (work / "config.json").write_text("{}")
        result = subprocess.run(
            [program, "--data-dir", str(work / "data"), "--config", str(work / "config.json"), "--screen", size,
             "--now", "2026-03-28T09:00:00"],
            input=f"monkey {seed} {events}\n", capture_output=True, text=True, timeout=1500)
    answers = [json.loads(line[2:]) for line in result.stdout.splitlines() if line.startswith("= ")]
    assert len(answers) == 1, f"seed {seed}: {result.stdout!r} {result.stderr[-2000:]}"
    report = answers[0]
    assert report["ok"] and result.returncode == 0, f"{report.get('error')} (exit {result.returncode})"
    return report


def main():
    program, size, events, seeds = sys.argv[1], sys.argv[2], int(sys.argv[3]), [int(s) for s in sys.argv[4:]]
    started = won = 0
    screens, reached = {}, {}
    for seed in seeds:
        report = monkey(program, size, seed, events)
        assert sum(report["events"].values()) == events, report["events"]
        games = report["games"]
        started += games["started"] + games["continued"]
        won += games["won"]
        for name, count in report["screens"].items():
            screens[name] = screens.get(name, 0) + count
        for name, count in report["reached"].items():
            reached[name] = reached.get(name, 0) + count
        print(f"seed {seed}: {json.dumps(report)}")
    assert started >= len(seeds), f"only {started} games in {len(seeds)} runs"
    assert screens.get("Game", 0) > 0 and screens.get("MainMenu", 0) > 0, screens
    assert any(name.endswith("Window") for name in reached), reached
    print(f"{started} games, {won} won; reached {reached}")


if __name__ == "__main__":
    main()
