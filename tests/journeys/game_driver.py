"""The driver in a process of its own, one command written and one answer read at a time: the journeys' and the
survival tests' hands on the game."""

import json
import os
import subprocess
import threading
from pathlib import Path

NOW = "2026-03-28T09:00:00"


class Driver:
    """`data`, `config`: the game's data folder and configuration file. `log`: a path or an open file that takes
    the driver's log, for `log_text` and `errors`; without one the log is dropped. `zone`: the time zone of local
    time (UTC unless given). `seed`: where the random seeds start, for runs over one data folder that must not
    repeat each other's record ids."""

    def __init__(self, program, data, config, now=NOW, screen=None, log=None, environment=None, zone=None,
                 seed=None):
        arguments = [program, "--data-dir", str(data), "--config", str(config), "--now", now]
        if screen:
            arguments += ["--screen", screen]
        if zone:
            arguments += ["--zone", zone]
        if seed is not None:
            arguments += ["--seed", str(seed)]
        self.log = open(log, "w") if isinstance(log, (str, Path)) else log
        self.log_path = Path(self.log.name) if self.log else None
        self.process = subprocess.Popen(arguments, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=self.log or subprocess.DEVNULL, text=True, bufsize=1,
                                        env={**os.environ, **(environment or {})})

    def send(self, command):
        """Writes the command without waiting for its answer."""
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()

    def answer(self):
        while True:
            line = self.process.stdout.readline()
            if not line:
                raise EOFError(f"the driver ended:\n{self.log_tail()}")
            if line.startswith("= "):
                return json.loads(line[2:])

    def run(self, command):
        """The command's answer, whether it succeeded or not."""
        self.send(command)
        return self.answer()

    def __call__(self, command):
        """The command's answer; a failed command fails the test."""
        answer = self.run(command)
        assert answer["ok"], f"{command}: {answer}\n{self.log_tail()}"
        return answer

    def state(self):
        return self("state")

    def names(self):
        return {node["name"] for node in self("nodes")["nodes"]}

    def kill_after(self, seconds):
        """Kills the process with SIGKILL after `seconds` of real time, whatever it is doing then."""
        timer = threading.Timer(seconds, self.process.kill)
        timer.start()
        self.process.wait()
        timer.cancel()
        self.close_log()

    def quit(self):
        """Ends the input, so that the game quits in the ordinary way; answers the exit code."""
        self.process.stdin.close()
        self.process.stdout.read()
        code = self.process.wait(timeout=120)
        self.close_log()
        return code

    def close(self):
        """Quits; anything but a clean exit fails the test."""
        code = self.quit()
        assert code == 0, f"the driver ended with {code}\n{self.log_tail()}"

    def close_log(self):
        if self.log and self.log_path:
            self.log.close()

    def log_text(self):
        if not self.log:
            return ""
        if not self.log.closed:
            self.log.flush()
        return self.log_path.read_text()

    def log_tail(self):
        return self.log_text()[-3000:]

    def errors(self):
        return [line for line in self.log_text().splitlines() if line.startswith("quorendil: error:")]
