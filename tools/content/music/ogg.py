"""The encoding of every sound."""

import numpy as np

from ..job import run_program

RATE = 48000  # The mixer's own rate.


def encode(samples):
    """Ogg Vorbis of stereo frames in -1..1. The fixed serial number makes the bytes reproducible."""
    pcm = np.round(samples * 32767).astype("<i2").tobytes()
    return run_program(["oggenc", "--quiet", "--raw", "--raw-rate", RATE, "--quality", 4, "--serial", 1, "-"], pcm)
