#!/usr/bin/env python3
"""The game on a full disk and in a read-only data folder: it plays on (a deal continues, moves are made, a
deal is won), shows nothing but the game's own windows, logs the failed saves as warnings and no error, exits
cleanly, and the files it had are still there, whole and unchanged. On the full disk, saving resumes as soon
as there is room again, in the same run. Needs no root: it runs itself in a user and mount namespace, where it
may mount a small file system and a read-only view; without those it is skipped.
Usage: hostile_disk_test.py DRIVER"""

import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

import data_files

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "journeys"))
from game_driver import Driver  # noqa: E402  (the journeys' driver)
from kill_test import LINE, SEED, line_commands, start_driver

SKIPPED = 77
OPENING_SEED = 788  # the continue journey's deal: 8d onto c4, then 1s and 6c go up by a tap, then the stock
INSIDE = "QUORENDIL_TEST_NAMESPACE"


def enter_namespace():
    if os.environ.get(INSIDE):
        return
    if subprocess.run(["unshare", "-rm", "true"], capture_output=True).returncode != 0:
        print("skipped: this machine gives no user and mount namespaces (unshare -rm)")
        sys.exit(SKIPPED)
    os.execvpe("unshare", ["unshare", "-rm", sys.executable, *sys.argv], {**os.environ, INSIDE: "1"})


def mount(*arguments):
    subprocess.run(["mount", *arguments], check=True)


def snapshot(folder):
    return {str(p.relative_to(folder)): p.read_bytes() for p in sorted(folder.rglob("*")) if p.is_file()}


def start(driver, seed):
    for command in ("tap levelInput", f"type {seed}", "tap startCustomLevelButton", "settle"):
        driver(command)


def prepare(program, work):
    """A data folder as a player leaves it: a won deal (its result kept for the backend, which is not
    there), the statistics, and a deal in play."""
    data = work / "prepared"
    driver = start_driver(program, data, work, work / "prepare.log")
    driver("settle")
    start(driver, SEED)
    for command in [command for move in LINE for command in line_commands(move)] + ["tap autoSolveButton"]:
        driver(command)
        driver("settle")
    assert driver("state")["windows"] == ["WinWindow"]
    assert driver.quit() == 0 and not driver.errors(), driver.log_text()
    # A new run, since the deal number field keeps what was typed into it before.
    driver = start_driver(program, data, work, work / "prepare.log")
    driver("settle")
    start(driver, OPENING_SEED)
    driver("drag 8d c4")
    driver("settle")
    assert driver.quit() == 0 and not driver.errors(), driver.log_text()
    found = data_files.check_folder(data)
    assert "Games/last_game.dat" in found and found["Network/Requests/levels_history.stats"], sorted(found)
    return data


class Watched:
    """The driver, with every state it answers kept, to see afterwards what the player was shown."""

    def __init__(self, driver):
        self.driver, self.seen = driver, []

    def must(self, command):
        self.driver(command)
        state = self.driver("state")
        self.seen.append(state)
        return state


def continue_deal(hands, saved):
    info, piles = saved
    hands.must("settle")
    state = hands.must("tap continueButton")
    state = hands.must("settle")
    assert state["view"] == "Game" and state["game"]["steps"] == info["steps"], state
    assert {name: cards for name, cards in state["piles"].items() if name in piles} == piles, state
    return state


def play_on(program, work, data, name, win):
    """Continues the saved deal, plays moves, wins another deal when asked, and quits, all without a place to
    save. (A win removes the saved deal, which a full disk allows and a read-only folder refuses.)"""
    saved = data_files.check_folder(data)["Games/last_game.dat"]
    driver = start_driver(program, data, work, work / f"{name}.log")
    hands = Watched(driver)
    steps = continue_deal(hands, saved)["game"]["steps"]
    for command in ("tap 1s", "tap 6c", "tap stock", "focus off", "focus on"):
        hands.must(command)
        hands.must("settle")
    assert hands.seen[-1]["game"]["steps"] == steps + 3, hands.seen[-1]
    hands.must("tap backToMenuButton")
    hands.must("settle")
    if win:
        start(driver, SEED)
        for command in [command for move in LINE for command in line_commands(move)] + ["tap autoSolveButton"]:
            hands.must(command)
            hands.must("settle")
        assert hands.seen[-1]["windows"] == ["WinWindow"], hands.seen[-1]
    code = driver.quit()
    log = driver.log_text()
    assert code == 0 and not driver.errors(), log
    assert "warning:" in log, log
    shown = {window for state in hands.seen for window in state["windows"]} | {s["overlay"] for s in hands.seen}
    assert shown <= {"WinWindow", None}, shown
    return log


def read_only(program, work, prepared):
    data = work / "read-only"
    shutil.copytree(prepared, data)
    before = snapshot(data)
    mount("--bind", str(data), str(data))
    mount("-o", "remount,bind,ro", str(data))
    try:
        play_on(program, work, data, "read-only", win=True)
    finally:
        mount_gone = subprocess.run(["umount", str(data)])
        assert mount_gone.returncode == 0
    assert snapshot(data) == before, "a read-only folder changed"
    data_files.check_folder(data)


def fill(disk):
    """Writes a file until the disk has no room left."""
    filler = os.open(disk / "filler", os.O_WRONLY | os.O_CREAT)
    try:
        while os.write(filler, bytes(4096)):
            pass
    except OSError:
        pass
    finally:
        os.close(filler)


def full_disk(program, work, prepared):
    disk = work / "disk"
    disk.mkdir()
    mount("-t", "tmpfs", "-o", "size=2m", "tmpfs", str(disk))
    try:
        data = disk / "data"
        shutil.copytree(prepared, data)
        before = snapshot(data)
        fill(disk)
        play_on(program, work, data, "full-disk", win=False)
        assert snapshot(data) == before, "files changed on a full disk"
        data_files.check_folder(data)
        resumes(program, work, data, disk)
    finally:
        subprocess.run(["umount", str(disk)], check=True)


def resumes(program, work, data, disk):
    """Full at the start, room again in mid-play: the next move is saved, in the same run."""
    saved = data_files.check_folder(data)["Games/last_game.dat"]
    driver = start_driver(program, data, work, work / "resume.log")
    hands = Watched(driver)
    continue_deal(hands, saved)
    hands.must("tap 1s")
    hands.must("settle")
    (disk / "filler").unlink()
    hands.must("tap 6c")
    state = hands.must("settle")
    code = driver.quit()
    assert code == 0 and not driver.errors() and "Saving works again" in driver.log_text(), driver.log_text()
    info, piles = data_files.check_folder(data)["Games/last_game.dat"]
    assert info["steps"] == state["game"]["steps"] == saved[0]["steps"] + 2, (info, state["game"])
    assert {name: cards for name, cards in state["piles"].items() if name in piles} == piles


def main():
    enter_namespace()
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        work = Path(folder)
        (work / "config.json").write_text("{}")
        prepared = prepare(program, work)
        read_only(program, work, prepared)
        full_disk(program, work, prepared)
    print("ok")


if __name__ == "__main__":
    main()
