#!/usr/bin/env python3
"""The settings from the menu and from a game: the switches are stored and kept over a restart, the game's clock
stops while the window is open, and Done and the back key close it."""

import json
import sys
import tempfile
from pathlib import Path

from drive import Drive


def prefs(work):
    return json.loads((work / "data" / "preferences.json").read_text())


def main():
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        work = Path(folder)
        (work / "config.json").write_text("{}")
        with Drive(program, work) as drive:
            drive("tap settingsButton")
            drive("settle")
            assert drive("state")["windows"] == ["SettingsWindow"]
            names = {node["name"] for node in drive("nodes")["nodes"]}
            assert {"soundToggle", "musicToggle", "privacy", "eula", "doneButton"} <= names, names
            assert "vibrationToggle" not in names, "the desktop has no vibrator"
            drive("tap musicToggle")
            drive("tap soundToggle")
            drive("settle")
            drive("tap doneButton")
            drive("settle")
            assert drive("state")["windows"] == []
            stored = prefs(work)
            assert stored["music_settings"] == 1 and stored["sound_settings"] == 0, stored
        with Drive(program, work) as drive:
            drive("tap playButton")
            drive("settle")
            drive("wait 3")
            before = drive("state")["game"]["time"]
            drive("tap settingsButton")
            drive("settle")
            drive("wait 5")
            assert drive("state")["game"]["time"] == before, "the clock runs under the settings"
            drive("back")
            drive("settle")
            assert drive("state")["windows"] == []
            drive("wait 2")
            assert drive("state")["game"]["time"] > before, "the clock stays stopped after the settings"
            stored = prefs(work)
            assert stored["music_settings"] == 1 and stored["sound_settings"] == 0, stored
    print("ok")


if __name__ == "__main__":
    main()
