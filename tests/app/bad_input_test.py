#!/usr/bin/env python3
"""Bad input to the game and its driver: one line naming the option or the file and key, exit code 2, no file touched."""

import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path


def run(program, *arguments, env=None):
    return subprocess.run([program, *arguments], capture_output=True, text=True, timeout=30, env=env, stdin=subprocess.DEVNULL)


def check_refused(program, work, arguments, config_text, expected):
    config = work / "config.json"
    if config_text is not None:
        config.write_text(config_text)
    data = work / "data"
    result = run(program, "--data-dir", str(data), *arguments)
    lines = result.stderr.splitlines()
    problems = []
    if result.returncode != 2:
        problems.append(f"exit code {result.returncode}")
    if len(lines) != 1 or expected not in lines[0]:
        problems.append(f"error output {result.stderr!r}, wanted one line with {expected!r}")
    if data.exists():
        problems.append("the data folder was made")
    if config_text is not None:
        config.unlink()
    return problems


def main():
    programs = sys.argv[1:]
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        work = Path(folder)
        config = str(work / "config.json")
        cases = [
            (["--colour", "red"], None, "--colour"),
            (["--screen", "wide"], None, "--screen wide"),
            (["--screen", "1080x0"], None, "--screen 1080x0"),
            (["--screen"], None, "--screen"),
            (["--now", "2026-02-30T09:00:00"], None, "--now"),
            (["--now", "2026-03-28T24:00:00"], None, "--now"),
            (["--seed", "many"], None, "--seed"),
            (["--config", str(work / "absent.json")], None, "absent.json"),
            (["--config", config], "{not json", "config.json: not a JSON object"),
            (["--config", config], '{"bannerHeight": "tall"}', 'key "bannerHeight"'),
            (["--config", config], '{"commonHeaders": ["a"]}', 'key "commonHeaders"'),
            (["--config", config], '{"interstitial": true}', 'key "interstitial"'),
        ]
        for program in programs:
            for arguments, text, expected in cases:
                for problem in check_refused(program, work, arguments, text, expected):
                    failures.append(f"{Path(program).name} {' '.join(arguments)}: {problem}")
            # The default configuration file is read too.
            env = dict(os.environ, XDG_CONFIG_HOME=str(work / "xdg"))
            (work / "xdg/quorendil").mkdir(parents=True, exist_ok=True)
            (work / "xdg/quorendil/config.json").write_text('{"rateUs": "yes"}')
            result = run(program, "--data-dir", str(work / "data"), env=env)
            if result.returncode != 2 or 'key "rateUs"' not in result.stderr:
                failures.append(f"{Path(program).name}: the default configuration file was not checked: {result.stderr!r}")
            for flag, wanted in (("--help", "--data-dir"), ("--version", "1.0.0")):
                result = run(program, flag)
                if result.returncode != 0 or wanted not in result.stdout:
                    failures.append(f"{Path(program).name} {flag}: exit {result.returncode}, output {result.stdout!r}")
        # No assets: one line saying where they should be and how to make them.
        alone = work / "alone"
        alone.mkdir()
        for program in programs:
            copy = alone / Path(program).name
            shutil.copy(program, copy)
            result = run(str(copy), "--data-dir", str(work / "data"), env=dict(os.environ, XDG_CONFIG_HOME=str(work / "none")))
            lines = result.stderr.splitlines()
            if result.returncode == 0 or len(lines) != 1 or "assets are missing" not in lines[0] or (work / "data").exists():
                failures.append(f"{copy.name} without assets: exit {result.returncode}, output {result.stderr!r}")
        # No display: one line saying so and what to do.
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env["XDG_CONFIG_HOME"] = str(work / "none")
        result = run(programs[0], "--data-dir", str(work / "data"), env=dict(env, SDL_VIDEODRIVER="x11"))
        lines = result.stderr.splitlines()
        if result.returncode == 0 or len(lines) != 1 or "no display" not in lines[0]:
            failures.append(f"without a display: exit {result.returncode}, output {result.stderr!r}")
    for failure in failures:
        print("FAILED:", failure)
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
