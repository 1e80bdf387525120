"""What the daily journeys share: a loopback backend over HTTPS that lists daily deals and takes results, and the
driver run one command at a time."""

import json
import ssl
import subprocess
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path

VERBOSE = False
DATA = Path(__file__).resolve().parent.parent / "data"


def winnable_games():
    """seed -> the moves that turn every column card up, from tests/data/winnable.txt."""
    games = {}
    for line in (DATA / "winnable.txt").read_text().splitlines():
        if line.startswith("#") or not line.strip():
            continue
        seed, moves = line.split(" | ")
        games[int(seed)] = moves.split()
    return games


def certificate(folder):
    """A self-signed certificate for the two hosts of the backend; answers (certificate, key)."""
    cert, key = folder / "backend.crt", folder / "backend.key"
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                    "/CN=localhost", "-addext", "subjectAltName=DNS:api.localhost,DNS:stats.localhost,DNS:localhost",
                    "-keyout", str(key), "-out", str(cert)], check=True, capture_output=True)
    return cert, key


class Backend:
    """Serves "v1/dailies" from `dailies` and accepts every record posted to "v1/dailies/completed"."""

    def __init__(self, folder, dailies):
        self.dailies = dailies
        self.completed = []
        cert, key = certificate(folder)
        self.ca_file = cert
        backend = self

        class Handler(BaseHTTPRequestHandler):
            def log_message(self, *args):
                if VERBOSE:
                    print("backend:", args, flush=True)

            def reply(self, document):
                body = json.dumps(document).encode()
                self.send_response(200)
                self.send_header("Content-Type", "application/json")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def do_GET(self):
                if self.path.startswith("/v1/dailies"):
                    return self.reply({"data": {"dailies": backend.dailies}})
                self.send_error(404)

            def do_POST(self):
                body = json.loads(self.rfile.read(int(self.headers["Content-Length"])))
                records = body.get("completions") or []
                if self.path == "/v1/dailies/completed":
                    backend.completed.extend(records)
                self.reply({"data": {"validObjects": [r["objectId"] for r in records]}})

        self.server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(cert, key)
        self.server.socket = context.wrap_socket(self.server.socket, server_side=True)
        self.port = self.server.server_address[1]
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def config(self):
        return {"baseDomain": f"localhost:{self.port}", "caFile": str(self.ca_file)}

    def stop(self):
        self.server.shutdown()
        self.server.server_close()


class Driver:
    """The driver, one command and its answer at a time; a failed command fails the journey."""

    def __init__(self, program, work, now, screen=None):
        arguments = [program, "--data-dir", str(work / "data"), "--config", str(work / "config.json"), "--now", now]
        if screen:
            arguments += ["--screen", screen]
        self.process = subprocess.Popen(arguments, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True, bufsize=1)

    def __call__(self, command):
        if VERBOSE: print(">", command, flush=True)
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

    def play(self, moves):
        """Plays the moves that turn every column card up, then lets auto-solve finish the deal."""
        for move in moves:
            if move.startswith("S"):
                for _ in range(int(move[1:] or 1)):
                    self("tap stock")
                    self("settle")
            else:
                card, pile = move.split(">")
                self(f"drag {card} {pile}")
                self("settle")
        self("tap autoSolveButton")
        self("settle")

    def close(self):
        self.process.stdin.close()
        code = self.process.wait(timeout=60)
        assert code == 0, f"the driver ended with {code}"
