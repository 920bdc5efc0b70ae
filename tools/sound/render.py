#!/usr/bin/python3
"""Renders the scores into assets/Audio and measures the files. Arguments limit it to those names."""

import subprocess
import sys
from pathlib import Path

import numpy as np

import meter
from effects import EFFECTS
from music import LOOPS
from synth import RATE, SOUND_FONT, synthesise

AUDIO = Path(__file__).resolve().parents[2] / "assets" / "Audio"
MUSIC_LUFS = -23
EFFECT_LUFS = -17
# Leaves room for an effect on top of the music or of another effect.
HIGHEST_PEAK = -4
RUMBLE_HERTZ = 35


def at_loudness(samples, target, loudness):
    return samples * 10 ** ((target - loudness(samples)) / 20)


def mix(score, loudness):
    """Tracks are balanced by measurement, as the sound font's instruments differ widely in level."""
    return sum(at_loudness(synthesise(score, t), t.level, loudness) for t in score.tracks)


def without_rumble(samples):
    """Filters round the circle, which leaves a loop seamless."""
    ratio = (np.fft.rfftfreq(len(samples), 1 / RATE) / RUMBLE_HERTZ) ** 4
    spectrum = np.fft.rfft(samples, axis=0) * (ratio / (1 + ratio))[:, None]
    return np.fft.irfft(spectrum, len(samples), axis=0)


def loop(score):
    """What rings on past the end is laid over the start, as it would sound when played again."""
    samples, tail = np.split(mix(score, meter.overall_loudness), [round(score.seconds * RATE)])
    samples[:len(tail)] += tail
    return at_loudness(without_rumble(samples), MUSIC_LUFS + score.level, meter.overall_loudness)


def effect(score):
    """Starts with its first audible sample and fades out over its last quarter."""
    samples = without_rumble(mix(score, meter.greatest_loudness))
    height = np.abs(samples).max(axis=1)
    start = np.argmax(height > height.max() / 1000)
    samples = samples[start:start + round(score.seconds * RATE)]
    envelope = np.interp(np.arange(len(samples)), [0, 32, len(samples) * 0.75, len(samples) - 1], [0, 1, 1, 0])
    samples *= envelope[:, None] ** 2
    return at_loudness(samples, EFFECT_LUFS + score.level, meter.greatest_loudness)


def encode(samples, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    pcm = np.round(np.clip(samples, -1, 1) * 32767).astype("<i2").tobytes()
    command = ["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", "--quality=5", "--serial=15", "-o", path, "-"]
    subprocess.run(command, input=pcm, check=True)


def decode(path):
    pcm = subprocess.run(["oggdec", "--quiet", "--raw", "-o", "-", path], check=True, capture_output=True).stdout
    return np.frombuffer(pcm, "<i2").reshape(-1, 2) / 32768


def render(compose):
    """Writes one file, prints its measurements, and says whether they are within the limits."""
    is_loop = compose in LOOPS
    path = AUDIO / ("Music" if is_loop else "Effects") / f"{compose.__name__}.ogg"
    encode(loop(compose()) if is_loop else effect(compose()), path)

    samples = decode(path)
    loudness = meter.overall_loudness(samples) if is_loop else meter.greatest_loudness(samples)
    peak, seam = meter.peak(samples), meter.seam(samples) if is_loop else 0
    ok = peak <= HIGHEST_PEAK and seam <= 1
    print(f"{path.stem:20}{len(samples) / RATE:6.2f} s{loudness:7.1f} LUFS  peak {peak:5.1f} dB"
          + (f"  seam {seam:.2f}" if is_loop else "") + ("" if ok else "  OVER THE LIMIT"))
    return ok


def main(names):
    if not SOUND_FONT.exists():
        sys.exit(f"{SOUND_FONT} is missing: see README.md for the packages to install.")
    pieces = {compose.__name__: compose for compose in LOOPS + EFFECTS}
    if unknown := [name for name in names if name not in pieces]:
        sys.exit(f"No score is called {', '.join(unknown)}. There are: {', '.join(pieces)}.")
    results = [render(pieces[name]) for name in names or pieces]
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
