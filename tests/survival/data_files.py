"""Strict readers of every file the game keeps in its data folder. Each file must be whole: read to its last
byte by its own format, with nothing missing and nothing left over. The game's own readers are lenient (a
damaged file gives a default), so these are stricter than the game on purpose: a half-written file fails here
even where the game would quietly start over."""

import json
import struct
from pathlib import Path, PurePath


class Damaged(Exception):
    pass


class Reader:
    """Little-endian fields; texts with a 7-bit variable-length byte count in front."""

    def __init__(self, data):
        self.data, self.at = data, 0

    def take(self, count):
        if self.at + count > len(self.data):
            raise Damaged(f"ends at byte {len(self.data)}, {count} more wanted at {self.at}")
        part = self.data[self.at:self.at + count]
        self.at += count
        return part

    def byte(self):
        return self.take(1)[0]

    def boolean(self):
        value = self.byte()
        if value > 1:
            raise Damaged(f"a flag of {value} at {self.at - 1}")
        return bool(value)

    def int32(self):
        return struct.unpack("<i", self.take(4))[0]

    def count(self):
        value = self.int32()
        if value < 0:
            raise Damaged(f"a count of {value}")
        return value

    def text(self):
        length, shift = 0, 0
        while True:
            part = self.byte()
            length |= (part & 0x7F) << shift
            shift += 7
            if not part & 0x80:
                break
        return self.take(length).decode("utf-8")

    def end(self):
        if self.at != len(self.data):
            raise Damaged(f"{len(self.data) - self.at} bytes left over after byte {self.at}")


SUITS = {1: "h", 2: "c", 4: "d", 8: "s"}


def card(reader):
    reader.byte()  # the card data's version
    face_up = reader.boolean()
    reader.byte()  # the card's version
    rank, suit, colour = reader.byte(), reader.int32(), reader.int32()
    if not 1 <= rank <= 13 or suit not in SUITS or colour != (0 if suit in (1, 4) else 1):
        raise Damaged(f"a card of rank {rank}, suit {suit}, colour {colour}")
    return ("" if face_up else "-") + f"{rank}{SUITS[suit]}"


def saved_game(data):
    """The saved deal: its record and the piles by the driver's names, bottom card first."""
    reader = Reader(data)
    reader.byte()
    version = reader.byte()
    if version != 6:
        raise Damaged(f"game record version {version}")
    mode, steps, score, time, seed, source, hints, undos = (reader.int32() for _ in range(8))
    if source not in (0, 1, 2):
        raise Damaged(f"a saved game of source {source}")  # daily and tutorial games are never saved
    info = {"steps": steps, "score": score, "time": time, "seed": seed, "source": source, "deal": reader.text(),
            "finished": reader.boolean(), "counters": [reader.int32() for _ in range(3)]}
    piles = {"stock": pile(reader), "waste": pile(reader)}
    piles.update(piles_of(reader, "c", 7))
    piles.update(piles_of(reader, "f", 4))
    reader.end()
    cards = [name.lstrip("-") for cards in piles.values() for name in cards]
    if len(cards) != 52 or len(set(cards)) != 52:
        raise Damaged(f"{len(cards)} cards, {len(set(cards))} of them different")
    return info, piles


def pile(reader):
    return [card(reader) for _ in range(reader.count())]


def piles_of(reader, letter, expected):
    count = reader.count()
    if count != expected:
        raise Damaged(f"{count} piles where {expected} belong")
    return {f"{letter}{i}": pile(reader) for i in range(count)}


def calendar_month(data):
    reader = Reader(data)
    reader.byte()
    days = {}
    for _ in range(reader.count()):
        day = reader.int32()
        reader.byte()
        days[day] = (reader.int32(), reader.boolean())
    reader.end()
    if not all(1 <= day <= 31 for day in days):
        raise Damaged(f"days {sorted(days)}")
    return days


def customization_item(data):
    reader = Reader(data)
    reader.byte()
    acquired = reader.boolean()
    reader.end()
    return acquired


def customization_page(data):
    reader = Reader(data)
    reader.byte()
    keys = [reader.text() for _ in range(reader.count())]
    reader.end()
    return keys


def result_history(daily):
    def read(data):
        reader = Reader(data)
        reader.byte()
        records = []
        for _ in range(reader.count()):
            reader.byte()
            record = [reader.text(), reader.int32(), reader.int32(), reader.text(), reader.boolean()]
            if daily:
                record += [reader.text(), reader.text()]
            if len(record[0]) != 36:
                raise Damaged(f"a record id {record[0]!r}")
            records.append(record)
        reader.end()
        return records

    return read


def played_seeds(data):
    reader = Reader(data)
    seeds = [reader.int32() for _ in range(reader.count())]
    reader.end()
    return seeds


def predefined_deals(data):
    reader = Reader(data)
    deals = [(reader.text(), reader.int32()) for _ in range(reader.count())]
    reader.end()
    return deals


def preferences(data):
    document = json.loads(data.decode("utf-8"))
    if not isinstance(document, dict) or not all(isinstance(v, (int, str)) for v in document.values()):
        raise Damaged("not an object of numbers and texts")
    return document


def cached_reply(data):
    return json.loads(data.decode("utf-8"))


# Where each kind of file lies, by a pattern relative to the data folder.
KINDS = [
    ("preferences.json", preferences),
    ("Games/last_game.dat", saved_game),
    ("Games/Calendar/*.dat", calendar_month),
    ("Customization/ItemsData/*.data", customization_item),
    ("Customization/PagesData/*.data", customization_page),
    ("Network/Requests/levels_history.stats", result_history(daily=False)),
    ("Network/Requests/daily_history.stats", result_history(daily=True)),
    ("FileValues/played-random-deals", played_seeds),
    ("FileValues/played-winning-deals", played_seeds),
    ("FileValues/saved-predefined-deals", predefined_deals),
    ("**/*.cache", cached_reply),
]


def kind_of(name):
    """The pattern of KINDS that a relative file name belongs to."""
    return next(pattern for pattern, _ in KINDS if PurePath(name).match(pattern.replace("**/", "")))


def check_folder(folder):
    """Reads every file of the data folder by its kind. Answers {relative path: what it holds}; raises
    Damaged naming the file that is not whole, or a file of no known kind. A write that was cut off leaves
    only its file beside the real one (name + ".new"), which nothing reads; those are skipped, and so is the
    probe that start-up writes and removes to learn whether the folder is writable, if a kill came between."""
    folder = Path(folder)
    found = {}
    for pattern, read in KINDS:
        for path in sorted(folder.glob(pattern)):
            name = str(path.relative_to(folder))
            try:
                found[name] = read(path.read_bytes())
            except (Damaged, ValueError, UnicodeDecodeError) as error:
                raise Damaged(f"{name}: {error}") from None
    for path in folder.rglob("*"):
        name = str(path.relative_to(folder))
        leftover = name.endswith((".new", ".damaged")) or name == ".write-probe"
        if path.is_file() and name not in found and not leftover:
            raise Damaged(f"{name}: a file of no known kind")
    return found
