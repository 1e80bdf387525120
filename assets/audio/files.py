"""Writing the clips as files that the mixer reads: 16-bit WAV for effects, Ogg Vorbis for the music."""

import struct
import subprocess
import tempfile
import wave
from pathlib import Path

from .synth import RATE, to_pcm16

SERIAL = 0x51554F52  # a fixed stream number, so that the same music always gives the same bytes


def write_wav(path, samples):
    """`samples` is one channel, or an array of channels."""
    channels = 1 if samples.ndim == 1 else samples.shape[0]
    interleaved = samples if samples.ndim == 1 else samples.T.reshape(-1)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(channels)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(to_pcm16(interleaved).tobytes())


def write_ogg(path, samples, quality=5):
    with tempfile.TemporaryDirectory() as folder:
        source = Path(folder) / "music.wav"
        write_wav(source, samples)
        encoded = Path(folder) / "music.ogg"
        subprocess.run(["sox", str(source), "-C", str(quality), "--comment", "", str(encoded)], check=True)
        Path(path).write_bytes(fix_serial(encoded.read_bytes()))


def _crc_table():
    table = []
    for i in range(256):
        r = i << 24
        for _ in range(8):
            r = ((r << 1) ^ 0x04C11DB7) if r & 0x80000000 else (r << 1)
        table.append(r & 0xFFFFFFFF)
    return table


CRC = _crc_table()


def _crc(data):
    r = 0
    for byte in data:
        r = ((r << 8) & 0xFFFFFFFF) ^ CRC[((r >> 24) & 0xFF) ^ byte]
    return r


def fix_serial(data):
    """The Ogg stream with its random stream number replaced by SERIAL and every page's checksum redone."""
    out = bytearray(data)
    offset = 0
    while offset < len(out):
        assert out[offset : offset + 4] == b"OggS", "not an Ogg page"
        segments = out[offset + 26]
        size = 27 + segments + sum(out[offset + 27 : offset + 27 + segments])
        struct.pack_into("<I", out, offset + 14, SERIAL)
        struct.pack_into("<I", out, offset + 22, 0)
        struct.pack_into("<I", out, offset + 22, _crc(out[offset : offset + size]))
        offset += size
    return bytes(out)
