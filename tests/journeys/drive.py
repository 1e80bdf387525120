"""The driver as a conversation: one command at a time, each answer checked."""

from daily_support import Driver


class Drive(Driver):
    """The driver as a context: settled on entry, quit on a clean exit, killed on a failed one."""

    def __init__(self, program, work, now="2026-03-28T09:00:00", log=None):
        super().__init__(program, work, now, log=log)

    def __enter__(self):
        self("settle")
        return self

    def __exit__(self, kind, value, trace):
        if kind is None:
            self.close()
        else:
            self.process.kill()


def card(name):
    name = name.lstrip("-")
    return int(name[:-1]), name[-1]


def win_test_deal(drive):
    """Deals the fixed test deal, whose cards come out in order, and plays it to the win window by sending
    every card that fits to a foundation and turning the stock otherwise."""
    drive("tap levelInput")
    drive("type -13")
    drive("tap startCustomLevelButton")
    drive("settle")
    for _ in range(400):
        state = drive("state")
        if state["view"] != "Game" or state["windows"]:
            return wait_for_window(drive, "WinWindow")
        piles = state["piles"]
        tops = {f[-1][-1]: card(f[-1])[0] for f in (piles[f"f{i}"] for i in range(4)) if f}
        movable = [pile[-1] for name, pile in piles.items()
                   if name in ["waste"] + [f"c{i}" for i in range(7)] and pile and not pile[-1].startswith("-")
                   and card(pile[-1])[0] == tops.get(card(pile[-1])[1], 0) + 1]
        drive(f"tap {movable[0]}" if movable else "tap stock")
        drive("settle")
    raise AssertionError("the test deal was not won")


def wait_for_window(drive, window, seconds=20):
    """Frames until the window is open; the end animation plays before the win window."""
    for _ in range(int(seconds * 4)):
        state = drive("state")
        if window in state["windows"]:
            return state
        drive("wait 0.25")
    raise AssertionError(f"{window} did not open: {state}")
