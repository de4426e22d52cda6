"""Synthesises the sound effects that assets/sounds/effects.json describes."""

import re
from dataclasses import dataclass

import numpy as np

from ..errors import ContentError, read_json
from ..job import Job
from .ogg import RATE, encode

# Struck voices, as partials: (multiple of the pitch, level, how many times faster than the note it dies away).
_VOICES = {
    "celesta": ((1, 1, 1), (2, 0.16, 1.8), (4, 0.2, 4), (6.3, 0.04, 9)),
    "harp": ((1, 1, 1), (2, 0.5, 1.4), (3, 0.24, 2), (4, 0.12, 2.8), (5, 0.06, 4), (6, 0.03, 5)),
    "wood": ((1, 1, 1), (3.9, 0.25, 3), (9.2, 0.05, 6)),
}
_APPLAUSE = "applause"
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


@dataclass(frozen=True)
class Layer:
    voice: str
    pitches: tuple
    ring: float  # Seconds until a note has died away.
    start: float = 0
    step: float = 0  # Seconds from note to note; 0 makes a chord.
    level: float = 1


def contribute(plan):
    file = plan.assets / "sounds" / "effects.json"
    for row, (name, effect) in enumerate(read_json(file).items(), 1):
        try:
            layers = tuple(_read_layer(**layer) for layer in effect["layers"])
            job = Job(synthesise, layers, effect["peak"], effect.get("room", 0))
        except (KeyError, TypeError, ValueError) as error:
            raise ContentError(file, row, f'effect "{name}": {error}') from None
        plan.add(f"builtin/res/sfx/{name}.a", job)


def synthesise(layers, peak, room):
    """Ogg Vorbis of the layers, with `room` seconds of reverberation, at a peak of `peak` dB."""
    random = np.random.RandomState(1)
    strikes = [strike for layer in layers for strike in _strikes(layer, random)]

    length = max(round(start * RATE) + len(sound) for start, sound, _ in strikes) + round(room * RATE)
    mix = np.zeros((length, 2))
    for start, sound, pan in strikes:
        at = round(start * RATE)
        mix[at : at + len(sound)] += np.outer(sound, (1 - pan, 1 + pan))

    if room:
        mix += 0.3 * _reverberation(mix, room, random)
    return encode(mix * (10 ** (peak / 20) / np.abs(mix).max()))


def _read_layer(voice, notes="", **timing):
    if voice != _APPLAUSE and (voice not in _VOICES or not notes):
        raise ValueError(f"a layer needs notes and one of the voices {', '.join(_VOICES)}")
    return Layer(voice, tuple(map(_pitch, notes.split())), **timing)


def _pitch(name):
    parts = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    if not parts:
        raise ValueError(f"{name} is no note")
    return 12 * (int(parts[3]) + 1) + _SEMITONES[parts[1]] + {"#": 1, "b": -1, "": 0}[parts[2]]


def _strikes(layer, random):
    """The layer's single sounds, as (start, samples, pan)."""
    if layer.voice == _APPLAUSE:
        for moment in random.triangular(0, 0.2, 1, round(130 * layer.ring)):
            level = layer.level * random.uniform(0.3, 1) * (1 - moment)
            yield layer.start + moment * layer.ring, level * _clap(random), random.uniform(-0.7, 0.7)

    for index, pitch in enumerate(layer.pitches):
        pan = np.clip((pitch - 76) / 70, -0.3, 0.3)
        yield layer.start + index * layer.step, layer.level * _tone(layer.voice, pitch, layer.ring), pan


def _tone(voice, pitch, ring):
    time = np.arange(round(ring * RATE)) / RATE
    frequency = 440 * 2 ** ((pitch - 69) / 12)
    tone = sum(
        level * np.sin(2 * np.pi * frequency * multiple * time) * np.exp(-6 * haste * time / ring)
        for multiple, level, haste in _VOICES[voice]
        if frequency * multiple < 14000
    )

    # Both ends are ramped, since an edge would click.
    return tone * np.minimum(1, time / 0.002) * np.minimum(1, (ring - time) / 0.02)


def _clap(random):
    """A burst of noise in the band where a pair of hands resonates."""
    length = 2048
    burst = random.standard_normal(length) * np.exp(-np.arange(length) / (0.005 * RATE))
    octaves_off = np.log2(np.maximum(np.fft.rfftfreq(length, 1 / RATE), 1) / random.uniform(900, 2200))
    return np.fft.irfft(np.fft.rfft(burst) * np.exp(-(octaves_off**2)))


def _reverberation(mix, seconds, random):
    length = round(seconds * RATE)
    response = random.standard_normal((length, 2)) * np.exp(-7 * np.arange(length) / length)[:, None]
    response /= np.sqrt((response**2).sum(axis=0))

    size = 1 << (len(mix) + length).bit_length()
    return np.fft.irfft(np.fft.rfft(mix, size, axis=0) * np.fft.rfft(response, size, axis=0), axis=0)[: len(mix)]
