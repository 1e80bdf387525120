"""The driver run one command at a time, for the daily journeys."""

from game_driver import Driver as GameDriver


class Driver(GameDriver):
    """The driver over a work folder holding "data" and "config.json"; a given log is written at the debug
    level."""

    def __init__(self, program, work, now, screen=None, log=None, zone=None):
        super().__init__(program, work / "data", work / "config.json", now=now, screen=screen, log=log, zone=zone,
                         environment={"QUORENDIL_LOG": "debug"} if log else None)
