"""Turns a track into samples with FluidSynth. Samples are float arrays of frames by two channels."""

import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from score import Voice

RATE = 44100
SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
TICKS_PER_BEAT = 960
TAIL_SECONDS = 5
DRUM_CHANNEL = 9
PAN, REVERB_SEND = 10, 91


def variable_length(number):
    encoded = [number & 0x7F]
    while number := number >> 7:
        encoded.insert(0, number & 0x7F | 0x80)
    return bytes(encoded)


def midi_file(score, track):
    channel = DRUM_CHANNEL if track.voice == Voice.DRUMS else 0
    events = [
        (0, b"\xff\x51\x03" + round(60e6 / score.tempo).to_bytes(3, "big")),
        (0, bytes([0xC0 | channel, max(track.voice, 0)])),
        (0, bytes([0xB0 | channel, PAN, round(64 + 63 * track.pan)])),
        (0, bytes([0xB0 | channel, REVERB_SEND, round(127 * score.reverb)])),
    ]
    for note in track.notes:
        start = round(note.start * TICKS_PER_BEAT)
        # Released a little early, so that the release never cuts the same key's next note.
        end = start + round(note.beats * TICKS_PER_BEAT) - 8
        events.append((start, bytes([0x90 | channel, note.key, note.velocity])))
        events.append((end, bytes([0x80 | channel, note.key, 0])))
    last_beat = score.beats + TAIL_SECONDS * score.tempo / 60
    events.append((round(last_beat * TICKS_PER_BEAT), b"\xff\x2f\x00"))

    body, now = b"", 0
    for tick, message in sorted(events, key=lambda event: event[0]):
        body += variable_length(tick - now) + message
        now = tick
    header = b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS_PER_BEAT)
    return header + b"MTrk" + struct.pack(">I", len(body)) + body


def synthesise(score, track):
    """The track's samples, followed by TAIL_SECONDS in which it rings out."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "track.mid"), Path(folder, "track.raw")
        midi.write_bytes(midi_file(score, track))
        command = ["fluidsynth", "-niq", "-r", str(RATE), "-T", "raw", "-O", "float", "-F", raw]
        for setting in ("chorus.active=0", "dynamic-sample-loading=1", "reverb.room-size=0.6",
                        "reverb.damp=0.4", "reverb.level=0.7", "reverb.width=0.9"):
            command += ["-o", "synth." + setting]
        subprocess.run(command + [SOUND_FONT, midi], check=True, capture_output=True)
        samples = np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)
    frames = round((score.seconds + TAIL_SECONDS) * RATE)
    return np.pad(samples[:frames], ((0, max(0, frames - len(samples))), (0, 0)))
