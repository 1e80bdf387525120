#!/usr/bin/python3
"""Turns the sources in this folder into the game's run-time files. Only what changed is made again."""

import argparse
import hashlib
import json
import os
import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor, ThreadPoolExecutor, wait
from pathlib import Path

sys.dont_write_bytecode = True

import art
from art import Picture
import resources

SOURCES = Path(__file__).resolve().parent
WORKERS = min(8, os.cpu_count() or 1)


class Output:
    """The run-time folder, with a ledger of what each file in it was made from."""

    def __init__(self, folder):
        self.folder = folder
        self.ledger_file = folder.with_name(folder.name + ".ledger")
        self.before = json.loads(self.ledger_file.read_text()) if self.ledger_file.exists() else {}
        self.ledger = {}

    def make(self, name, source, write):
        """Calls `write(path)` unless the file was already made from the same `source` bytes."""
        if name in self.ledger:
            raise ValueError(f"{name} is made twice")
        path = self.folder / name
        self.ledger[name] = hashlib.sha256(source).hexdigest()
        if self.before.get(name) != self.ledger[name] or not path.exists():
            path.parent.mkdir(parents=True, exist_ok=True)
            write(path)

    def put(self, name, content):
        self.make(name, content, lambda path: path.write_bytes(content))

    def close(self):
        for name in self.before.keys() - self.ledger.keys():
            (self.folder / name).unlink(missing_ok=True)
        self.ledger_file.write_text(json.dumps(self.ledger, indent=0, sort_keys=True))


def render_picture(output, picture, name=None):
    svg = picture.svg().encode()
    output.make(
        name or f"Pictures/{picture.name}.png",
        svg,
        lambda path: subprocess.run(["rsvg-convert", "--output", path], input=svg, check=True),
    )


def build_pictures(output):
    pictures = list(art.all_pictures())
    with ThreadPoolExecutor(WORKERS) as pool:
        list(pool.map(lambda picture: render_picture(output, picture), pictures))
    catalogue = {p.name: {"size": [p.width, p.height], "border": p.border or [0, 0, 0, 0]} for p in pictures}
    output.put("Pictures.json", json.dumps(catalogue, sort_keys=True).encode())


# The sizes of the desktop's icon theme at which the application icon is drawn for installing.
DESKTOP_ICON_SIZES = (32, 48, 64, 128, 256, 512)


def build_desktop_icons(output):
    """The application icon, drawn from its own SVG at each size of the icon theme, not scaled from one PNG."""
    from art import brand

    icon = next(p for p in brand.pictures() if p.name == "Brand/AppIcon")
    for size in DESKTOP_ICON_SIZES:
        sized = Picture(icon.name, icon.width, icon.height, icon.body, scale=size / icon.width)
        render_picture(output, sized, f"Desktop/icons/hicolor/{size}x{size}/apps/quorendil.png")


def render_sound(name, path):
    from audio import clips, files, music

    if name == "music":
        files.write_ogg(path, music.compose())
    else:
        files.write_wav(path, clips.SOUND_FILES[name]())


def build_sounds(output, pool):
    """Starts the clips that changed on `pool`; a change to any sound source makes them all again."""
    from audio import clips

    source = b"".join(path.read_bytes() for path in sorted((SOURCES / "audio").glob("*.py")))
    jobs = []
    queue = lambda name: lambda path: jobs.append(pool.submit(render_sound, name, path))
    output.make(resources.audio_config()["music"], source + b"music", queue("music"))
    for name in clips.SOUND_FILES:
        output.make(resources.sound_file(name), source + name.encode(), queue(name))
    return jobs


def build_texts(output):
    for path in sorted((SOURCES / "texts").glob("*.json")):
        table = json.loads(path.read_text())
        output.put(f"Texts/{path.name}", resources.encode(table))


def build_resources(output):
    for name, value in resources.all_resources():
        output.put(f"Resources/{name}", resources.encode(value))


def copy_data(output):
    folder = SOURCES / "data"
    for path in sorted(folder.rglob("*")):
        if path.is_file():
            output.put(str(path.relative_to(folder)), path.read_bytes())


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path, help="where the run-time files go")
    output = Output(parser.parse_args().folder.resolve())
    with ProcessPoolExecutor(WORKERS) as pool:
        sounds = build_sounds(output, pool)  # the music takes longest, so it starts first
        build_pictures(output)
        build_desktop_icons(output)
        build_texts(output)
        build_resources(output)
        copy_data(output)
        for job in wait(sounds).done:
            job.result()
    output.close()


if __name__ == "__main__":
    main()
