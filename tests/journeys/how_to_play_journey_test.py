#!/usr/bin/env python3
"""How to play, from the settings of the menu, of a running deal and of the calendar: the guided deal starts at
its second stage, the running deal is kept for later, and leaving the tutorial, by its button or the back key,
returns to where it began with the settings open again."""

import sys
import tempfile
from pathlib import Path

from drive import Drive


def how_to_play(drive):
    drive("tap settingsButton")
    drive("settle")
    assert drive("state")["windows"] == ["SettingsWindow"]
    drive("tap howToPlay")
    drive("settle")
    state = drive("state")
    assert state["view"] == "Game" and state["windows"] == [] and not state["locked"], state
    assert state["game"]["source"] == "tutorial" and state["game"]["seed"] == -1, state["game"]
    return state


def leave(drive, way="tap backToMenuButton"):
    """The way back from a tutorial deal returns to where the tutorial began, and the settings that started it
    open again over it; they are closed here. The tutorial counts as seen from the first launch on."""
    drive(way)
    drive("settle")
    state = drive("state")
    assert state["windows"] == ["SettingsWindow"] and not state["locked"], state
    drive("back")
    drive("settle")
    return drive("state")


def main():
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        work = Path(folder)
        (work / "config.json").write_text("{}")
        with Drive(program, work) as drive:
            how_to_play(drive)
            assert leave(drive)["view"] == "MainMenu"
            how_to_play(drive)
            assert leave(drive, "back")["view"] == "MainMenu"

            drive("tap playButton")
            drive("settle")
            running = drive("state")["game"]
            how_to_play(drive)
            assert leave(drive)["view"] == "MainMenu"
            drive("tap continueButton")
            drive("settle")
            kept = drive("state")["game"]
            assert kept["source"] == running["source"] and kept["seed"] == running["seed"], (running, kept)
            drive("tap backToMenuButton")
            drive("settle")

            drive("tap dailyChallengeButton")
            drive("settle")
            for button in ("nextButton", "okButton"):  # the calendar's own onboarding
                if drive("state")["windows"]:
                    drive(f"tap {button}")
                    drive("settle")
            assert drive("state")["view"] == "Calendar"
            how_to_play(drive)
            assert leave(drive)["view"] == "Calendar"
    print("ok")


if __name__ == "__main__":
    main()
