"""Building blocks of the sounds: shaped noise for paper and hands, bell tones for chimes, and a soft room."""

import numpy as np

RATE = 44100


def seconds(n):
    return int(round(n * RATE))


def silence(duration):
    return np.zeros(seconds(duration))


def noise(duration, rng):
    return rng.standard_normal(seconds(duration))


def band(signal, low, high, tilt=0.0):
    """Keeps the band from `low` to `high` Hz with soft edges; `tilt` dB per octave leans the band."""
    spectrum = np.fft.rfft(signal)
    f = np.fft.rfftfreq(len(signal), 1 / RATE)
    f[0] = 1
    shape = 1 / (1 + (low / f) ** 4) / (1 + (f / high) ** 4)
    if tilt:
        shape *= (f / max(low, 1)) ** (tilt / 6.02)
    return np.fft.irfft(spectrum * shape, len(signal))


def envelope(n, attack, decay, hold=0.0):
    t = np.arange(n) / RATE
    rise = np.clip(t / max(attack, 1e-4), 0, 1)
    fall = np.where(t < attack + hold, 1.0, np.exp(-(t - attack - hold) / decay))
    return rise * fall


def flick(rng, length=0.09, low=1400, high=7000, decay=0.022, thump=0.35):
    """A card sliding off another and landing: a breath of bright noise over a soft knock."""
    n = seconds(length)
    paper = band(noise(length, rng), low, high, tilt=-2) * envelope(n, 0.003, decay)
    t = np.arange(n) / RATE
    knock = np.sin(2 * np.pi * (170 - 60 * t / length) * t) * envelope(n, 0.001, 0.012) * thump
    return _unit(paper) + knock * 0.6


def bell(freq, duration, brightness=1.0, decay=0.9):
    """A soft struck tone with the inharmonic partials of a small glass bell."""
    n = seconds(duration)
    t = np.arange(n) / RATE
    out = np.zeros(n)
    for ratio, gain, speed in ((1, 1.0, 1.0), (2.01, 0.45, 1.8), (3.02, 0.22 * brightness, 2.8), (4.24, 0.12 * brightness, 4.0), (5.9, 0.05 * brightness, 6.0)):
        if freq * ratio < RATE / 2.2:
            out += gain * np.sin(2 * np.pi * freq * ratio * t) * np.exp(-t * speed / decay)
    return out * envelope(n, 0.004, 10.0)


def pluck(freq, duration, decay=0.6):
    """A mellow plucked string for the music: a few harmonics that fade faster the higher they are."""
    n = seconds(duration)
    t = np.arange(n) / RATE
    out = np.zeros(n)
    for k in range(1, 7):
        out += np.sin(2 * np.pi * freq * k * t) * np.exp(-t * k * 0.9 / decay) / k**1.6
    return out * envelope(n, 0.006, 10.0)


def pad(freq, duration, detune=0.004):
    """A warm held chord tone: soft harmonics of two slightly detuned voices, swelling in and out."""
    n = seconds(duration)
    t = np.arange(n) / RATE
    out = np.zeros(n)
    for voice in (1 - detune, 1 + detune):
        for k in range(1, 6):
            out += np.sin(2 * np.pi * freq * voice * k * t + k) / k**2
    swell = np.sin(np.pi * np.clip(t / duration, 0, 1)) ** 1.5
    return out * swell


def sweep(duration, start, end, rng, width=1.2):
    """Noise whose band glides from `start` to `end` Hz: a whoosh."""
    n = seconds(duration)
    out = np.zeros(n)
    pieces = 24
    edges = np.linspace(0, n, pieces + 1).astype(int)
    source = noise(duration, rng)
    for i in range(pieces):
        f = start * (end / start) ** (i / (pieces - 1))
        part = band(source, f / width, f * width)
        window = np.zeros(n)
        a, b = edges[i], edges[i + 1]
        span = b - a
        lo, hi = max(0, a - span), min(n, b + span)
        window[lo:hi] = np.hanning(hi - lo)
        out += part * window
    return out


def room(signal, size=0.35, wet=0.18, seed=5):
    """A small warm room: the clip convolved with a decaying noise tail."""
    rng = np.random.default_rng(seed)
    length = seconds(size * 3)
    t = np.arange(length) / RATE
    tail = rng.standard_normal(length) * np.exp(-t / size * 2.3)
    tail = band(tail, 200, 6000) * np.clip(t / 0.01, 0, 1)
    tail /= np.sqrt(np.sum(tail**2))
    padded = np.concatenate([signal, np.zeros(length)])
    spectrum = np.fft.rfft(padded) * np.fft.rfft(np.concatenate([tail, np.zeros(len(signal))]))
    return padded * (1 - wet) + np.fft.irfft(spectrum, len(padded)) * wet * 4


def place(out, clip, at):
    start = seconds(at)
    end = min(len(out), start + len(clip))
    out[start:end] += clip[: end - start]
    return out


def _unit(x):
    peak = np.max(np.abs(x))
    return x / peak if peak > 0 else x


def note(name):
    """The frequency of a note name such as A4 or F#5."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]] + (1 if "#" in name else -1 if name[1] == "b" else 0)
    octave = int(name[-1])
    return 440.0 * 2 ** ((semis + 12 * (octave - 4)) / 12)


def finish(signal, loudness_db, peak_db=-1.0, fade=0.006):
    """Sets the clip's loudness (its loudest 50 ms), keeps the peak below `peak_db`, and fades both ends."""
    x = np.asarray(signal, dtype=float)
    x = x - np.mean(x)
    window = seconds(0.05)
    power = np.convolve(x**2, np.ones(window) / window, mode="same")
    loud = np.sqrt(np.max(power))
    x *= 10 ** (loudness_db / 20) / loud
    peak = np.max(np.abs(x))
    limit = 10 ** (peak_db / 20)
    if peak > limit:
        x *= limit / peak
    x = _trim(x)
    edge = seconds(fade)
    ramp = np.sin(np.linspace(0, np.pi / 2, edge)) ** 2
    x[:edge] *= ramp
    x[-edge:] *= ramp[::-1]
    return x


def _trim(x, floor_db=-60.0):
    """Drops the tail once it has faded below `floor_db` under the peak, keeping 30 ms more to fade."""
    quiet = np.max(np.abs(x)) * 10 ** (floor_db / 20)
    loud = np.nonzero(np.abs(x) > quiet)[0]
    return x[: min(len(x), loud[-1] + seconds(0.03))] if len(loud) else x


def to_pcm16(x):
    return (np.clip(x, -1, 1) * 32767).round().astype("<i2")
