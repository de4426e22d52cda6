"""Plays a score on the sampled piano and masters it."""

import tempfile
from itertools import groupby
from pathlib import Path

import mido
import numpy as np

from ..errors import ContentError
from ..job import run_program
from .ogg import RATE, encode
from .score import Hand

SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"

LOUDNESS = 10 ** (-19 / 20)  # The level of every recording while it sounds.
CEILING = 0.84  # Leaves room for the encoder's overshoot.
FADE_OUT = 1.0

_TICKS_PER_SECOND = 2000
_SETTINGS = {
    "synth.dynamic-sample-loading": 1,
    "synth.chorus.active": 0,
    "synth.reverb.room-size": 0.68,
    "synth.reverb.damp": 0.35,
    "synth.reverb.width": 0.9,
    "synth.reverb.level": 0.6,
}


def record(score):
    """The score as Ogg Vorbis; its second 0 is the score's."""
    played = _play(_performance(score))

    samples = np.zeros((round(score.duration * RATE), 2), np.float32)
    samples[: len(played)] = played[: len(samples)]
    fade = round(FADE_OUT * RATE)
    samples[-fade:] *= np.linspace(1, 0, fade)[:, None] ** 2

    return encode(_limit(samples * (LOUDNESS / _loudness(samples))))


def _performance(score):
    events = []
    for note, velocity in _voiced(score.notes):
        key = {"channel": note.hand.value, "note": note.pitch}
        events.append((note.start, mido.Message("note_on", velocity=velocity, **key)))
        events.append((_damped(note, score), mido.Message("note_off", **key)))
    events.append((score.duration, mido.MetaMessage("end_of_track")))

    track = mido.MidiTrack([mido.MetaMessage("set_tempo", tempo=1_000_000)])
    for hand in Hand:
        track.append(mido.Message("program_change", channel=hand.value, program=0))
        track.append(mido.Message("control_change", channel=hand.value, control=91, value=70))  # Reverb send.

    now = 0
    for seconds, message in sorted(events, key=lambda event: event[0]):
        tick = round(seconds * _TICKS_PER_SECOND)
        track.append(message.copy(time=tick - now))
        now = tick
    return mido.MidiFile(ticks_per_beat=_TICKS_PER_SECOND, tracks=[track])


def _damped(note, score):
    """A key must come up before it is struck again, or its release would cut the new note."""
    again = (n.start for n in score.notes if n.pitch == note.pitch and n.hand is note.hand and n.start > note.start)
    return min(note.release, next(again, note.release + 1) - 0.004)


def _voiced(notes):
    """Gives each note its velocity as a pianist would: the tune on top sings, the rest stays beneath it."""
    for _, group in groupby(notes, key=lambda note: note.start):
        chord = list(group)
        for note in chord:
            fingers = [each.pitch for each in chord if each.hand is note.hand]
            if note.hand is Hand.RIGHT:
                balance = 8 if note.pitch == max(fingers) else -8
            else:
                balance = -8 if len(fingers) == 1 else -15
            yield note, min(127, round(26 + 0.62 * note.velocity + balance))


def _play(midi):
    if not Path(SOUND_FONT).exists():
        raise ContentError(SOUND_FONT, None, "not installed; run scripts/install-packages")

    with tempfile.TemporaryDirectory() as folder:
        source, target = Path(folder) / "piece.mid", Path(folder) / "piece.raw"
        midi.save(source)

        settings = [word for name, value in _SETTINGS.items() for word in ("-o", f"{name}={value}")]
        output = ["-r", RATE, "-T", "raw", "-O", "float", "-E", "little", "-F", target]
        run_program(["fluidsynth", "-niq", "-f", "/dev/null", *settings, *output, SOUND_FONT, source])
        return np.fromfile(target, "<f4").reshape(-1, 2)


def _loudness(samples):
    """The RMS level of the 0.4 s blocks that are not near silence."""
    block = round(0.4 * RATE)
    power = (samples[: len(samples) // block * block] ** 2).reshape(-1, block * 2).mean(axis=1)
    return float(np.sqrt(power[power > 0.1 * power.mean()].mean()))


def _limit(samples):
    """Turns the level down smoothly around each peak that would pass the ceiling."""
    block, reach = 96, 20
    starts = np.arange(0, len(samples), block)
    peaks = np.maximum.reduceat(np.abs(samples).max(axis=1), starts)

    def around(values, width):
        return np.lib.stride_tricks.sliding_window_view(np.pad(values, width, "edge"), 2 * width + 1)

    needed = CEILING / np.maximum(peaks, CEILING)
    gain = around(around(needed, reach + 1).min(axis=1), reach).mean(axis=1)
    return samples * np.interp(np.arange(len(samples)), starts, gain)[:, None]
