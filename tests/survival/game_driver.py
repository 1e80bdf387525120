"""The driver as a player's hands: one command written, one answer read, so that a test knows what the game
is doing at the moment it cuts it off."""

import json
import os
import subprocess
import threading

NOW = "2026-03-28T09:00:00"
# The smallest screen the game takes draws eight times faster than a phone's, and these tests look at the
# files, not at the pictures.
SMALL_SCREEN = "270x480"


class Driver:
    def __init__(self, program, data, config, log_path, environment=None):
        self.log_path = log_path
        self.log = open(log_path, "w")
        self.process = subprocess.Popen(
            [program, "--data-dir", str(data), "--config", str(config), "--now", NOW, "--screen", SMALL_SCREEN],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log, text=True, bufsize=1,
            env={**os.environ, **(environment or {})})

    def send(self, command):
        """Writes the command without waiting for its answer."""
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()

    def answer(self):
        while True:
            line = self.process.stdout.readline()
            if not line:
                raise EOFError(f"the driver ended:\n{self.log_text()[-3000:]}")
            if line.startswith("= "):
                return json.loads(line[2:])

    def run(self, command):
        self.send(command)
        return self.answer()

    def must(self, command):
        answer = self.run(command)
        assert answer["ok"], f"{command}: {answer}\n{self.log_text()[-3000:]}"
        return answer

    def kill_after(self, seconds):
        """Kills the process with SIGKILL after `seconds` of real time, whatever it is doing then."""
        timer = threading.Timer(seconds, self.process.kill)
        timer.start()
        self.process.wait()
        timer.cancel()
        self.log.close()

    def quit(self):
        """Ends the input, so that the game quits in the ordinary way; answers the exit code."""
        self.process.stdin.close()
        self.process.stdout.read()
        code = self.process.wait(timeout=120)
        self.log.close()
        return code

    def log_text(self):
        if not self.log.closed:
            self.log.flush()
        return self.log_path.read_text()

    def errors(self):
        return [line for line in self.log_text().splitlines() if line.startswith("quorendil: error:")]
