"""The notation that the music and the effects are written in.

A phrase is a row of steps such as "C5:1 E5:.5 G5 r:2 | C4+G4:4". A step is a note, several notes
joined by "+", or the rest "r". Its length in beats follows the colon and holds until the next one
is given. A "|" must fall on a bar line, which catches a miscounted bar.
"""

import math
import random
import re
from dataclasses import dataclass, field
from enum import IntEnum


class Voice(IntEnum):
    """General MIDI programs; DRUMS is the percussion channel."""

    DRUMS = -1
    PIANO = 0
    ELECTRIC_PIANO = 4
    CELESTA = 8
    GLOCKENSPIEL = 9
    VIBRAPHONE = 11
    MARIMBA = 12
    XYLOPHONE = 13
    GUITAR = 24
    BASS = 32
    CELLO = 42
    TREMOLO_STRINGS = 44
    PIZZICATO = 45
    HARP = 46
    TIMPANI = 47
    STRINGS = 48
    SLOW_STRINGS = 49
    TRUMPET = 56
    HORN = 60
    BASSOON = 70
    CLARINET = 71
    FLUTE = 73
    TAIKO = 116
    APPLAUSE = 126


DRUM_KEYS = {"kick": 36, "rim": 37, "cymbal": 49, "tick": 76, "tock": 77, "shaker": 82}
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
TRIADS = {"": (0, 4, 7), "m": (0, 3, 7), "sus": (0, 5, 7)}


def key_of(name):
    """The MIDI key of a note ("F#4") or of a drum."""
    if name in DRUM_KEYS:
        return DRUM_KEYS[name]
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", name).groups()
    return SEMITONES[letter] + ACCIDENTALS[accidental] + 12 * (int(octave) + 1)


def triad_of(chord, lowest):
    """The keys of a chord ("Bb", "Am", "Esus") on the first root at or above the note `lowest`."""
    root, kind = re.fullmatch(r"([A-G][#b]?)(m|sus|)", chord).groups()
    floor = key_of(lowest)
    return [floor + (key_of(root + "0") - floor) % 12 + step for step in TRIADS[kind]]


@dataclass
class Note:
    start: float
    beats: float
    key: int
    velocity: int


@dataclass
class Track:
    """One instrument. `level` is its loudness in the mix, in dB; `pan` runs from -1 to 1.

    Bars count from 0. The writing methods return the track, so that they can be chained.
    """

    voice: Voice
    level: float
    pan: float
    beats_per_bar: float
    notes: list = field(default_factory=list)
    touch: random.Random = field(default_factory=lambda: random.Random(15))

    def play(self, phrase, bar=0, velocity=80, swell=0):
        """Writes a phrase, whose velocity changes by `swell` from its first step to its last."""
        return self._write(phrase, bar, velocity, swell, key_of)

    def repeat(self, phrase, bars, velocity=80):
        """Writes a one-bar phrase in each of `bars`."""
        for bar in bars:
            self.play(phrase, bar, velocity)
        return self

    def follow(self, chords, figure, lowest, bar=0, velocity=75):
        """Writes a one-bar figure on each chord: 0 is its root, 1 its third, 3 its octave."""
        for offset, chord in enumerate(chords.split()):
            triad = triad_of(chord, lowest)
            tones = {str(i): triad[i % 3] + 12 * (i // 3) for i in range(9)}
            self._write(figure + " |", bar + offset, velocity, 0, tones.__getitem__)
        return self

    def hold(self, chords, lowest, bar=0, velocity=65):
        """Holds each chord for a bar, in the inversion that fits the octave above `lowest`."""
        floor = key_of(lowest)
        for offset, chord in enumerate(chords.split()):
            for key in triad_of(chord, lowest):
                start = (bar + offset) * self.beats_per_bar
                self.notes.append(Note(start, self.beats_per_bar, floor + (key - floor) % 12, velocity))
        return self

    def _write(self, phrase, bar, velocity, swell, key_for):
        steps = phrase.split()
        time, beats = bar * self.beats_per_bar, 1.0
        for index, step in enumerate(steps):
            if step == "|":
                if not math.isclose(math.remainder(time, self.beats_per_bar), 0, abs_tol=1e-6):
                    raise ValueError(f"miscounted bar in: {' '.join(steps[:index + 1])}")
                continue
            names, _, length = step.partition(":")
            beats = float(length) if length else beats
            if names != "r":
                accent = 6 if time % 1 == 0 else -4
                force = velocity + swell * index // len(steps) + accent + self.touch.randint(-4, 4)
                for name in names.split("+"):
                    self.notes.append(Note(time, beats, key_for(name), max(1, min(127, force))))
            time += beats
        return self


@dataclass
class Score:
    """A piece `beats` long. `level` moves it from the usual loudness of its kind, in dB."""

    tempo: float
    beats: float
    beats_per_bar: float = 4
    level: float = 0
    reverb: float = 0.5
    tracks: list = field(default_factory=list)

    @property
    def seconds(self):
        return self.beats * 60 / self.tempo

    def add(self, voice, level=0, pan=0):
        self.tracks.append(Track(voice, level, pan, self.beats_per_bar))
        return self.tracks[-1]
