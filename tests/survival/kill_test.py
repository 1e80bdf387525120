#!/usr/bin/env python3
"""Kills the game at random moments in mid-play, many times over one data folder. After every kill each file
of the folder must be whole, and the next start must load them: the game settles, and a saved deal continues
with exactly the piles the file holds. Usage: kill_test.py DRIVER [--times N] [--seed S] [--longest COMMANDS]"""

import argparse
import random
import sys
import tempfile
from collections import Counter
from pathlib import Path

import data_files

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "journeys"))
from game_driver import Driver  # noqa: E402  (the journeys' driver)

SEED = 821  # a deal that the line below wins, with auto-solve at its end
LINE = ("9d>c4 2s>c3 12d>c5 10s>c2 1c>f0 9c>c4 13c>c0 6s>c5 S4 8s>c2 7d>c2 S 1d>f1 2d>f1 S2 1h>f2 S 1s>f3 "
        "2s>f3 3d>f1 9h>c1 3s>f3 12s>c5 11d>c5 13h>c2 5d>c2 12h>c5 8d>c4 13s>c6 10h>c5 4d>f1 8c>c1 5d>f1 "
        "6d>f1").split()
PILES = [f"c{i}" for i in range(7)] + [f"f{i}" for i in range(4)]
# The smallest screen the game takes draws eight times faster than a phone's, and these tests look at the
# files, not at the pictures.
SMALL_SCREEN = "270x480"


def start_driver(program, data, work, log, seed=None):
    return Driver(program, data, work / "config.json", screen=SMALL_SCREEN, log=log, seed=seed)


class Killed(Exception):
    pass


class Hands:
    """The driver with a budget of commands: the command that exceeds it is sent, and the game is killed a
    random moment later, while it works on it."""

    def __init__(self, driver, budget, delay):
        self.driver, self.budget, self.delay = driver, budget, delay

    def run(self, command):
        if self.budget == 0:
            self.driver.send(command)
            self.driver.kill_after(self.delay)
            raise Killed(command)
        self.budget -= 1
        return self.driver.run(command)

    def must(self, command):
        answer = self.run(command)
        assert answer["ok"], f"{command}: {answer}\n{self.driver.log_text()[-3000:]}"
        return answer


def start_deal(hands, seed):
    for command in ("tap levelInput", f"type {seed}", "tap startCustomLevelButton", "settle"):
        hands.must(command)


def win(hands, in_game):
    """The whole line from a fresh deal, then auto-solve: the win writes the result, the records and the
    statistics, and removes the saved deal."""
    if in_game:
        hands.must("tap backToMenuButton")
        hands.must("settle")
    start_deal(hands, SEED)
    for command in [command for move in LINE for command in line_commands(move)] + ["tap autoSolveButton"]:
        hands.must(command)
        hands.must("settle")
    state = hands.must("state")
    assert state["windows"][:1] == ["WinWindow"], state  # the third won deal brings the gift's window over it
    return 1


def continue_saved(hands, saved):
    """The saved deal continues with exactly the piles of the file."""
    info, piles = saved
    hands.must("tap continueButton")
    hands.must("settle")
    state = hands.must("state")
    assert state["view"] == "Game", state
    assert state["game"]["seed"] == info["seed"] and state["game"]["steps"] == info["steps"], (state, info)
    shown = {name: cards for name, cards in state["piles"].items() if cards or name in piles}
    assert shown == piles, (shown, piles)


def random_move(state, rng):
    face_up = [card for cards in state["piles"].values() for card in cards if not card.startswith("-")]
    choice = rng.random()
    if face_up and choice < 0.45:
        return f"drag {rng.choice(face_up)} {rng.choice(PILES)}"
    if face_up and choice < 0.6:
        return f"tap {rng.choice(face_up)}"
    return rng.choice(["tap stock", "tap stock", "tap undoButton", "tap hintButton", "focus off", "focus on",
                       "tap autoSolveButton", "wait 0.4", "tap backToMenuButton"])


def line_commands(move):
    if move.startswith("S"):
        return ["tap stock"] * int(move[1:] or 1)
    card, pile = move.split(">")
    return [f"drag {card} {pile}"]


def play(hands, rng, saved, tally):
    hands.must("settle")
    state = hands.must("state")
    assert state["view"] == "MainMenu", state
    if saved:
        continue_saved(hands, saved)
    if rng.random() < 0.4:
        tally["wins"] += win(hands, bool(saved))
    while True:
        state = hands.must("state")
        if state["windows"]:
            touchable = [n["name"] for n in hands.must("nodes")["nodes"] if n["touchable"] and n["name"]]
            hands.run(f"tap {rng.choice(touchable)}" if touchable and rng.random() < 0.7 else "back")
        elif state["view"] != "Game":
            start_deal(hands, rng.choice([SEED, rng.randrange(1, 100000)]))
        else:
            hands.run(random_move(state, rng))
        hands.run("settle")


def kill_once(program, work, rng, tally, longest):
    data = work / "data"
    found = data_files.check_folder(data)
    saved = found.get("Games/last_game.dat")
    # Each run its own seeds, as each start of the real game has: the same ones would make the same record ids,
    # and a record replaces another of its id.
    driver = start_driver(program, data, work, work / "log", seed=rng.randrange(1, 2**63))
    # Commands before the kill: none (it falls in the start), a few, or many, up to a won deal and beyond.
    budget = rng.choice([0, rng.randrange(1, 12), rng.randrange(12, longest)])
    # The moment: mostly within the work of one move (tens of milliseconds), sometimes within a start.
    hands = Hands(driver, budget, rng.uniform(0, 0.05) if rng.random() < 0.7 else rng.uniform(0, 0.7))
    try:
        play(hands, rng, saved, tally)
    except Killed as killed:
        tally["killed while: " + str(killed).split()[0]] += 1
    assert not driver.errors(), driver.errors()
    for name in data_files.check_folder(data):
        tally["whole after a kill: " + data_files.kind_of(name)] += 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("driver")
    parser.add_argument("--times", type=int, default=1000, help="how many kills")
    parser.add_argument("--seed", type=int, default=11, help="the seed of the random choices")
    parser.add_argument("--longest", type=int, default=200, help="the most commands a run gets before its kill")
    options = parser.parse_args()
    program, times, rng = options.driver, options.times, random.Random(options.seed)
    tally = Counter()
    with tempfile.TemporaryDirectory() as folder:
        work = Path(folder)
        (work / "config.json").write_text("{}")
        for time in range(times):
            try:
                kill_once(program, work, rng, tally, options.longest)
            except Exception:
                print(f"kill {time + 1} of {times} failed; the data folder:", file=sys.stderr)
                for path in sorted((work / "data").rglob("*")):
                    print("  ", path.relative_to(work / "data"), path.stat().st_size if path.is_file() else "",
                          file=sys.stderr)
                raise
        driver = start_driver(program, work / "data", work, work / "log", seed=rng.randrange(1, 2**63))
        driver("settle")
        assert driver.quit() == 0 and not driver.errors(), driver.log_text()
        found = data_files.check_folder(work / "data")
        kept = len(found.get("Network/Requests/levels_history.stats", []))
        tally["results kept (offline) at the end"] = kept
        # Offline nothing is acknowledged, so every won deal keeps its record; a kill within a win's last
        # moves may leave one more, of a deal won but not yet seen won.
        assert kept >= tally["wins"], f"{tally['wins']} deals won, {kept} results kept"
    for name, count in sorted(tally.items()):
        print(f"{count:6d}  {name}")
    print("ok")


if __name__ == "__main__":
    main()
