#!/usr/bin/env python3
"""Synthesizes the program's five sound effects as 16-bit mono PCM WAV files.

Run from anywhere: python3 make_sounds.py [OUTPUT_FOLDER]
The output is the same on every run (no randomness), so the committed files
can be made again and compared.
"""
import math
import os
import struct
import sys
import wave

RATE = 22050


def envelope(i, n, attack=0.01, release=0.08):
    """Soft start and end, so no effect clicks."""
    t = i / RATE
    length = n / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, (length - t) / release) if release > 0 else 1.0
    return max(0.0, min(a, r))


def tone(freq, seconds, volume=0.5, harmonics=(1.0,), decay=0.0, bend=0.0):
    """A note with a few harmonics; decay makes it ring out, bend glides the pitch
    by that factor over its length."""
    n = int(RATE * seconds)
    out = []
    phase = 0.0
    for i in range(n):
        frac = i / n
        f = freq * (1.0 + bend * frac)
        phase += 2 * math.pi * f / RATE
        s = sum(h * math.sin(phase * (k + 1)) for k, h in enumerate(harmonics))
        s /= sum(harmonics)
        amp = volume * envelope(i, n) * (math.exp(-decay * i / RATE) if decay else 1.0)
        out.append(s * amp)
    return out


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def mix(*tracks):
    n = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(n)]


def celebration():
    # A bright rising arpeggio that ends where it starts, so it loops cleanly.
    notes = [523.25, 659.25, 783.99, 1046.5, 783.99, 659.25]
    out = []
    for f in notes:
        out += tone(f, 0.13, 0.45, (1.0, 0.4, 0.2), decay=6.0)
    return out


def warning():
    # Two low, firm buzzes.
    buzz = tone(220.0, 0.18, 0.55, (1.0, 0.6, 0.4, 0.3))
    return buzz + silence(0.07) + buzz


def oops():
    # A falling "uh-oh": two notes, the second lower and bending down.
    return tone(494.0, 0.16, 0.5, (1.0, 0.5)) + silence(0.04) + tone(370.0, 0.32, 0.5, (1.0, 0.5), bend=-0.12)


def question():
    # Two notes rising, as a voice rises at the end of a question.
    return tone(440.0, 0.15, 0.45, (1.0, 0.3)) + silence(0.03) + tone(587.33, 0.3, 0.45, (1.0, 0.3), bend=0.08)


def chime():
    # A soft bell: a fifth ringing out together.
    return mix(tone(880.0, 1.2, 0.3, (1.0, 0.25), decay=3.5), tone(1318.5, 1.2, 0.15, (1.0,), decay=4.5))


EFFECTS = {
    "plxsfx1.wav": celebration,
    "plxsfx2.wav": warning,
    "plxsfx3.wav": oops,
    "plxsfx4.wav": question,
    "plxsfx5.wav": chime,
}


def write(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    os.makedirs(folder, exist_ok=True)
    for name, make in EFFECTS.items():
        samples = make()
        assert len(samples) < 2 * RATE, name + " is not under two seconds"
        write(os.path.join(folder, name), samples)


if __name__ == "__main__":
    main()
