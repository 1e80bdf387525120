#!/usr/bin/env python3
"""The installed game: installed into a fresh prefix and started from an unrelated working folder, it finds its
assets, shows the main menu without a display and quits cleanly; the desktop entry and the icons are in place.
Usage: install_test.py CMAKE BUILD_FOLDER"""

import os
import signal
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path


def png_size(path):
    header = path.read_bytes()[:24]
    assert header[:8] == b"\x89PNG\r\n\x1a\n", path
    return struct.unpack(">II", header[16:24])


def check_files(prefix):
    entry = (prefix / "share/applications/quorendil.desktop").read_text()
    assert entry.startswith("[Desktop Entry]\n"), entry
    fields = dict(line.split("=", 1) for line in entry.splitlines()[1:] if "=" in line)
    assert fields["Exec"] == "quorendil" and fields["Icon"] == "quorendil" and fields["Type"] == "Application", fields
    icons = sorted((prefix / "share/icons/hicolor").glob("*/apps/quorendil.png"))
    assert len(icons) >= 4, icons
    for icon in icons:
        width, height = png_size(icon)
        assert icon.parent.parent.name == f"{width}x{height}", (icon, width, height)
    assets = prefix / "share/quorendil/assets"
    assert (assets / "Pictures.json").is_file() and not (assets / "Desktop").exists(), sorted(assets.iterdir())


def run_headless(game, work):
    """Starts the game without a display (SDL's dummy video, which is also clean under the leak checker), waits
    for the main menu, then ends it as a desktop would."""
    environment = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy", QUORENDIL_LOG="debug",
                       XDG_CONFIG_HOME=str(work / "config"), XDG_DATA_HOME=str(work / "share"))
    log_path = work / "log"
    with open(log_path, "w") as log:
        game_process = subprocess.Popen([str(game)], cwd=work / "elsewhere", env=environment, stdout=log, stderr=log)
    try:
        deadline = time.monotonic() + 60
        while "main menu shown" not in log_path.read_text():
            assert game_process.poll() is None, f"the game ended early:\n{log_path.read_text()}"
            assert time.monotonic() < deadline, f"no main menu:\n{log_path.read_text()}"
            time.sleep(0.1)
        game_process.send_signal(signal.SIGTERM)
        code = game_process.wait(timeout=30)
    finally:
        if game_process.poll() is None:
            game_process.kill()
    log = log_path.read_text()
    assert code == 0, f"exit code {code}:\n{log}"
    assert "error:" not in log, log
    assert (work / "share/quorendil/preferences.json").is_file(), log


def main():
    cmake, build = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as folder:
        work = Path(folder)
        prefix = work / "prefix with space"
        subprocess.run([cmake, "--install", build, "--prefix", str(prefix)], check=True, stdout=subprocess.DEVNULL)
        check_files(prefix)
        (work / "elsewhere").mkdir()
        game = prefix / "bin/quorendil"
        version = subprocess.run([str(game), "--version"], cwd=work / "elsewhere", capture_output=True, text=True)
        assert version.returncode == 0 and version.stdout.startswith("quorendil "), version
        run_headless(game, work)
    print("ok")


if __name__ == "__main__":
    main()
