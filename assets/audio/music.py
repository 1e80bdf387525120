"""The calm table music: twenty bars in F at 70 beats a minute, composed so that its end flows into its start."""

import numpy as np

from .synth import RATE, band, bell, note, pad, pluck

BEAT = 60 / 70  # 37,800 samples exactly, so the loop's length is a whole number of samples
BARS = 20
LENGTH = int(round(BARS * 4 * BEAT * RATE))

# One chord a bar: a soft turn through F, D minor, B flat and C, with a few colours on the way.
PROGRESSION = [
    ("F2", ["F3", "A3", "C4", "E4"]),
    ("D2", ["D3", "F3", "A3", "C4"]),
    ("Bb1", ["Bb2", "D3", "F3", "A3"]),
    ("C2", ["C3", "F3", "G3", "Bb3"]),
    ("F2", ["F3", "A3", "C4", "E4"]),
    ("A1", ["A2", "C3", "E3", "G3"]),
    ("Bb1", ["Bb2", "D3", "F3", "A3"]),
    ("C2", ["C3", "E3", "G3", "Bb3"]),
    ("D2", ["D3", "F3", "A3", "C4"]),
    ("Bb1", ["Bb2", "D3", "F3", "A3"]),
    ("G1", ["G2", "Bb2", "D3", "F3"]),
    ("C2", ["C3", "E3", "G3", "Bb3"]),
    ("F2", ["F3", "A3", "C4", "E4"]),
    ("D2", ["D3", "F3", "A3", "C4"]),
    ("G1", ["G2", "Bb2", "D3", "F3"]),
    ("C2", ["C3", "F3", "G3", "Bb3"]),
    ("Bb1", ["Bb2", "D3", "F3", "A3"]),
    ("A1", ["A2", "C#3", "E3", "G3"]),
    ("D2", ["D3", "F3", "A3", "C4"]),
    ("C2", ["C3", "E3", "G3", "Bb3"]),
]
SCALE = ["F4", "G4", "A4", "C5", "D5", "F5", "G5", "A5", "C6"]


class Loop:
    """A stereo buffer whose notes wrap around its end, so the last bar's tails sound over the first."""

    def __init__(self):
        self.left = np.zeros(LENGTH)
        self.right = np.zeros(LENGTH)

    def add(self, clip, at_beats, pan=0.0, gain=1.0):
        start = int(round(at_beats * BEAT * RATE)) % LENGTH
        head = min(len(clip), LENGTH - start)
        for channel, side in ((self.left, 1 - pan), (self.right, 1 + pan)):
            part = clip * gain * np.sqrt(0.5 * side)
            channel[start : start + head] += part[:head]
            channel[: len(clip) - head] += part[head:]


def compose():
    rng = np.random.default_rng(70)
    loop = Loop()
    for bar, (root, tones) in enumerate(PROGRESSION):
        beat = bar * 4
        for i, name in enumerate(tones):  # the pad swells over the bar and a little past it
            loop.add(pad(note(name), 4.6 * BEAT), beat - 0.3, pan=(-0.5, 0.5, -0.25, 0.25)[i], gain=0.05)
        loop.add(pluck(note(root), 3.6 * BEAT, 1.4), beat, gain=0.30)
        loop.add(pluck(note(root) * 2, 1.8 * BEAT, 0.8), beat + 2.5, gain=0.12)
        _arpeggio(loop, rng, beat, tones)
        if bar % 2 == 0:
            _phrase(loop, rng, beat, tones)
    return _master(loop)


def _arpeggio(loop, rng, beat, tones):
    pattern = [0, 2, 1, 3, 2, 1] if rng.random() < 0.5 else [0, 1, 2, 3, 2, 3]
    for i, step in enumerate(pattern):
        name = tones[step]
        f = note(name) * 2
        loop.add(pluck(f, 2.2 * BEAT, 0.7), beat + 0.5 + i * 0.58, pan=np.sin(beat + i) * 0.45, gain=0.07 * rng.uniform(0.8, 1.0))


def _phrase(loop, rng, beat, tones):
    """A few bell notes drawn from the scale near the chord, resting often."""
    at = beat + rng.choice([0.0, 1.0, 2.0])
    position = rng.integers(2, 6)
    for _ in range(rng.integers(3, 6)):
        position = int(np.clip(position + rng.choice([-2, -1, 1, 2]), 0, len(SCALE) - 1))
        loop.add(bell(note(SCALE[position]), 2.6, 0.35, 1.1), at, pan=rng.uniform(-0.3, 0.3), gain=0.11)
        at += rng.choice([1.0, 1.5, 2.0])
        if at > beat + 7.5:
            break


def _master(loop):
    stereo = np.stack([loop.left, loop.right])
    stereo = np.stack([_circular_room(channel, seed) for channel, seed in zip(stereo, (1, 2))])
    stereo = np.stack([band(channel, 40, 9000) for channel in stereo])
    stereo -= stereo.mean(axis=1, keepdims=True)
    rms = np.sqrt(np.mean(stereo**2))
    stereo *= 10 ** (-21 / 20) / rms
    peak = np.max(np.abs(stereo))
    return stereo * min(1.0, 0.89 / peak)


def _circular_room(channel, seed):
    """A large soft hall, wrapped around the loop so that the reverb of its end rings into its start."""
    rng = np.random.default_rng(seed)
    size = int(2.4 * RATE)
    t = np.arange(size) / RATE
    tail = rng.standard_normal(size) * np.exp(-t / 0.7)
    tail = band(tail, 150, 5000) * np.clip(t / 0.02, 0, 1)
    tail /= np.sqrt(np.sum(tail**2))
    impulse = np.zeros(LENGTH)
    impulse[:size] = tail
    wet = np.fft.irfft(np.fft.rfft(channel) * np.fft.rfft(impulse), LENGTH)
    return channel * 0.7 + wet * 1.6
