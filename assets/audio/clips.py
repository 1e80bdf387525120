"""Every clip of the game, by its file name. Each is a function of nothing but its own seed."""

import numpy as np

from .synth import (
    band, bell, envelope, finish, flick, noise, note, place, room, seconds, silence, sweep,
)

CARD_DB = -15  # paper and hands
CHIME_DB = -17  # chimes sit a little lower: their brightness carries
UI_DB = -21  # interface ticks stay in the background


def rng(seed):
    return np.random.default_rng(seed)


def chord(notes, at_step, length, brightness=0.8, decay=0.8, gain=1.0):
    out = silence(at_step * (len(notes) - 1) + length)
    for i, name in enumerate(notes):
        place(out, bell(note(name), length, brightness, decay) * gain, i * at_step)
    return out


def interface_click():
    """A soft wooden tick: a short knock with a breath of noise, no ring."""
    r = rng(1)
    n = seconds(0.06)
    tick = band(noise(0.06, r), 1200, 5000) * envelope(n, 0.0015, 0.008)
    t = np.arange(n) / 44100
    body = np.sin(2 * np.pi * 900 * t) * envelope(n, 0.0015, 0.012) * 0.6
    return finish(tick / np.max(np.abs(tick)) + body, UI_DB, fade=0.003)


def deck_click():
    return finish(room(flick(rng(2), 0.12, 1200, 6500, 0.03, 0.5), 0.2, 0.12), CARD_DB)


def move_click():
    return finish(room(flick(rng(3), 0.1, 1000, 5500, 0.018, 0.7), 0.2, 0.1), CARD_DB)


def deal_cards():
    r = rng(4)
    out = silence(1.6)
    at = 0.0
    for i in range(14):
        place(out, flick(r, 0.1, 900 + r.uniform(0, 500), 6000, r.uniform(0.015, 0.025), 0.4) * r.uniform(0.7, 1.0), at)
        at += 0.075 + r.uniform(0, 0.03)
    return finish(room(out, 0.25, 0.12), CARD_DB)


def deck_reshuffle():
    r = rng(5)
    out = silence(1.0)
    at, gap = 0.0, 0.045
    while at < 0.7:  # a riffle that quickens, then the squared deck knocks on the table
        place(out, flick(r, 0.06, 2000, 8000, 0.008, 0.0) * r.uniform(0.4, 0.8), at)
        at += gap
        gap = max(0.014, gap * 0.93)
    place(out, flick(r, 0.12, 700, 4000, 0.03, 1.0) * 1.2, 0.76)
    return finish(room(out, 0.25, 0.12), CARD_DB)


def return_move():
    r = rng(6)
    whoosh = sweep(0.22, 4500, 1400, r) * envelope(seconds(0.22), 0.05, 0.06)
    out = silence(0.32)
    place(out, whoosh, 0)
    place(out, flick(r, 0.1, 1000, 5000, 0.016, 0.6) * 0.8, 0.17)
    return finish(room(out, 0.2, 0.1), CARD_DB - 1)


def move_failed():
    r = rng(7)
    out = silence(0.3)
    for at in (0.0, 0.11):  # two muffled knocks, like a card bumping back
        n = seconds(0.12)
        t = np.arange(n) / 44100
        knock = np.sin(2 * np.pi * (240 - 300 * t) * t) * envelope(n, 0.001, 0.03)
        knock += band(noise(0.12, r), 300, 1600) * envelope(n, 0.001, 0.012) * 0.15
        place(out, knock, at)
    return finish(room(out, 0.2, 0.1), CARD_DB - 2)


def tap_on_hint():
    return finish(room(chord(["E6", "B6"], 0.07, 0.9, 0.6, 0.5), 0.35, 0.2), CHIME_DB - 1)


def auto_solve():
    return finish(room(chord(["C5", "E5", "G5", "C6", "E6"], 0.07, 1.4), 0.45, 0.22), CHIME_DB)


def auto_solve_process():
    r = rng(8)
    out = silence(0.4)
    place(out, flick(r, 0.09, 1400, 7000, 0.015, 0.3), 0)
    place(out, bell(note("G6"), 0.35, 0.5, 0.25) * 0.35, 0.02)
    return finish(room(out, 0.2, 0.12), CARD_DB - 2)


def winning():
    out = chord(["C5", "E5", "G5", "C6", "E6", "G6", "C7"], 0.08, 1.8, 0.9, 1.0)
    shimmer = band(noise(len(out) / 44100, rng(9)), 6000, 14000) * envelope(len(out), 0.3, 0.5) * 0.05
    return finish(room(out + shimmer, 0.6, 0.25), CHIME_DB + 1)


def losing():
    return finish(room(chord(["G4", "Eb4", "C4"], 0.28, 1.4, 0.4, 0.9), 0.5, 0.22), CHIME_DB - 2)


def end_dance():
    # A music-box turn under the cards' flight: two bars in C, lightly swung.
    melody = ["E6", "G6", "C7", "G6", "A6", "G6", "E6", "D6", "F6", "A6", "D7", "A6", "B6", "G6", "D6", "G6",
              "E6", "G6", "C7", "E7", "D7", "C7", "B6", "G6", "A6", "F6", "D6", "B5", "C6", "E6", "G6", "C7"]
    bass = ["C4", "G3", "F3", "G3", "C4", "E3", "F3", "G3"]
    out = silence(6.6)
    for i, name in enumerate(melody):
        place(out, bell(note(name), 0.9, 0.7, 0.45) * (0.8 if i % 2 else 1.0), i * 0.19)
    for i, name in enumerate(bass):
        place(out, bell(note(name), 1.2, 0.3, 0.9) * 0.6, i * 0.76)
    return finish(room(out, 0.5, 0.22), CHIME_DB)


def show_star():
    return finish(room(chord(["A6", "C#7", "E7"], 0.045, 0.8, 1.0, 0.45), 0.4, 0.22), CHIME_DB)


def fill_progress():
    r = rng(10)
    n = seconds(0.7)
    swell = band(noise(0.7, r), 3000, 9000) * envelope(n, 0.45, 0.12) * 0.25
    rise = chord(["C6", "D6", "E6", "G6", "A6", "C7"], 0.08, 0.6, 0.6, 0.35, 0.6)
    out = silence(1.1)
    place(out, swell, 0)
    place(out, rise, 0.05)
    return finish(room(out, 0.35, 0.2), CHIME_DB - 1)


def show_stamp():
    r = rng(11)
    n = seconds(0.25)
    t = np.arange(n) / 44100
    thump = np.sin(2 * np.pi * (120 - 80 * t) * t) * envelope(n, 0.001, 0.05)
    thump += band(noise(0.25, r), 300, 3000) * envelope(n, 0.001, 0.02) * 0.3
    out = silence(1.4)
    place(out, thump, 0)
    place(out, chord(["G5", "C6", "E6"], 0.0, 1.2, 0.8, 0.7) * 0.5, 0.05)
    return finish(room(out, 0.4, 0.2), CHIME_DB + 1)


def applause():
    r = rng(12)
    length = 3.2
    out = silence(length)
    t = 0.0
    while t < length - 0.1:  # many hands, thick at first and thinning out
        density = 260 * (1 - t / length) ** 1.5 + 12
        clap_len = 0.03
        n = seconds(clap_len)
        clap = band(noise(clap_len, r), r.uniform(800, 1400), r.uniform(2500, 5000)) * envelope(n, 0.0008, r.uniform(0.004, 0.009))
        place(out, clap * r.uniform(0.3, 1.0), t)
        t += r.exponential(1 / density)
    out *= np.clip(np.arange(len(out)) / seconds(0.25), 0, 1)
    return finish(room(out, 0.6, 0.3), CARD_DB - 2)


def month_success():
    out = silence(3.2)
    for at, notes in ((0.0, ["C5", "E5", "G5"]), (0.35, ["F5", "A5", "C6"]), (0.7, ["G5", "B5", "D6"]), (1.05, ["C6", "E6", "G6", "C7"])):
        place(out, chord(notes, 0.03, 1.9, 0.9, 0.9), at)
    return finish(room(out, 0.7, 0.28), CHIME_DB + 1)


def gift_whoosh():
    r = rng(13)
    n = seconds(0.55)
    return finish(room(sweep(0.55, 500, 5000, r) * envelope(n, 0.25, 0.12), 0.3, 0.15), CARD_DB - 2)


def open_gift_box():
    r = rng(14)
    n = seconds(0.15)
    pop = band(noise(0.15, r), 400, 4000) * envelope(n, 0.001, 0.02)
    out = silence(1.6)
    place(out, pop / np.max(np.abs(pop)), 0)
    place(out, chord(["G5", "C6", "E6", "G6", "C7"], 0.05, 1.3, 1.0, 0.7) * 0.7, 0.05)
    return finish(room(out, 0.45, 0.22), CHIME_DB + 1)


def gift_progress_fill():
    return finish(room(chord(["E5", "G5", "C6", "E6"], 0.09, 0.8, 0.7, 0.5), 0.35, 0.2), CHIME_DB)


def cards_to_deck():
    r = rng(15)
    out = silence(0.8)
    for i in range(6):
        place(out, flick(r, 0.08, 1500, 7000, 0.012, 0.2) * 0.7, i * 0.06)
    place(out, flick(r, 0.12, 700, 4000, 0.03, 1.0), 0.42)
    return finish(room(out, 0.2, 0.1), CARD_DB)


LADDER = ("C5", "D5", "E5", "G5", "A5", "C6", "D6", "E6", "G6", "A6")


def foundation(step):
    """A card reaching a foundation: the paper, then a note one step higher than the last."""
    r = rng(20 + step)
    out = silence(1.0)
    place(out, flick(r, 0.08, 1400, 6500, 0.014, 0.3) * 0.55, 0)
    place(out, bell(note(LADDER[step]), 0.95, 0.6, 0.5), 0.012)
    return finish(room(out, 0.35, 0.2), CHIME_DB)


# The clip of each sound id, and the files of the audio configuration's other clips.
SOUND_FILES = {
    "AutoSolve": auto_solve,
    "AutoSolveProcess": auto_solve_process,
    "DealCards": deal_cards,
    "DeckClick": deck_click,
    "DeckReshuffle": deck_reshuffle,
    "InterfaceClick": interface_click,
    "MoveClick": move_click,
    "MoveFailed": move_failed,
    "NoMoreMoves": losing,
    "ReturnMove": return_move,
    "TapOnHint": tap_on_hint,
    "WinAnimation": winning,
    "EndDance": end_dance,
    "ShowStar": show_star,
    "FillProgressBar": fill_progress,
    "ShowStamp": show_stamp,
    "Applause": applause,
    "MonthSuccess": month_success,
    "GiftBoxWhoosh": gift_whoosh,
    "OpenGiftBox": open_gift_box,
    "GiftProgressBarFill": gift_progress_fill,
    "CardsToDeck": cards_to_deck,
}
SOUND_FILES.update({f"Foundation.{i}": (lambda i=i: foundation(i)) for i in range(len(LADDER))})
