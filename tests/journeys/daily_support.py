"""The driver run one command at a time, for the daily journeys."""

import json
import os
import subprocess


class Driver:
    """The driver, one command and its answer at a time; a failed command fails the journey."""

    def __init__(self, program, work, now, screen=None, log=None, zone=None):
        arguments = [program, "--data-dir", str(work / "data"), "--config", str(work / "config.json"), "--now", now]
        if screen:
            arguments += ["--screen", screen]
        if zone:
            arguments += ["--zone", zone]
        self.process = subprocess.Popen(arguments, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=log or subprocess.DEVNULL, text=True, bufsize=1,
                                        env={**os.environ, "QUORENDIL_LOG": "debug"} if log else None)

    def __call__(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        while True:
            line = self.process.stdout.readline()
            assert line, f"the driver ended during: {command}"
            if line.startswith("= "):
                answer = json.loads(line[2:])
                assert answer["ok"], f"{command}: {answer}"
                return answer

    def state(self):
        return self("state")

    def names(self):
        return {node["name"] for node in self("nodes")["nodes"]}

    def close(self):
        self.process.stdin.close()
        code = self.process.wait(timeout=60)
        assert code == 0, f"the driver ended with {code}"
