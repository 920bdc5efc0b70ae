"""Measures samples: loudness after ITU-R BS.1770, peaks, and the seam of a loop."""

import numpy as np

from synth import RATE

# The standard's two weighting filters, as numerator and denominator at 48 kHz.
WEIGHTING = (
    ((1.53512485958697, -2.69169618940638, 1.19839281085285), (1, -1.69065929318241, 0.73248077421585)),
    ((1, -2, 1), (1, -1.99004745483398, 0.99007225036621)),
)
BLOCK, HOP = RATE * 4 // 10, RATE // 10


def block_powers(samples):
    size = 1 << (len(samples) + BLOCK).bit_length()
    z = np.exp(2j * np.pi * np.fft.rfftfreq(size, 1 / RATE) / 48000)
    response = np.prod([np.polyval(b, z) / np.polyval(a, z) for b, a in WEIGHTING], axis=0)
    weighted = np.fft.irfft(np.fft.rfft(samples, size, axis=0) * response[:, None], axis=0)
    energy = np.cumsum(np.insert((weighted**2).sum(axis=1), 0, 0))
    starts = np.arange(0, max(1, len(samples) - BLOCK), HOP)
    return (energy[starts + BLOCK] - energy[starts]) / BLOCK


def lufs(power):
    return -0.691 + 10 * np.log10(power)


def overall_loudness(samples):
    """The loudness of the whole, leaving out its pauses."""
    powers = block_powers(samples)
    return lufs(powers[powers > powers.mean() / 10].mean())


def greatest_loudness(samples):
    """The loudness of the loudest 0.4 seconds."""
    return lufs(block_powers(samples).max())


def peak(samples):
    """In dB below full scale."""
    return 20 * np.log10(np.abs(samples).max())


def seam(samples):
    """The jump from a loop's end to its start, over the largest step in the 10 ms on either side.

    Up to 1, the seam is no steeper than the music round it and does not click.
    """
    reach = RATE // 100
    steps = np.abs(np.diff(np.concatenate([samples[-reach:], samples[:reach]]), axis=0)).max(axis=1)
    return steps[reach - 1] / np.delete(steps, reach - 1).max()
