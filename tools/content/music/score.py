"""Reads a piano score in ABC notation into notes on the clock of the finished recording."""

import math
import re
import tempfile
from dataclasses import dataclass, replace
from enum import Enum
from fractions import Fraction
from pathlib import Path

import mido

from ..errors import ContentError
from ..job import run_program

# A play starts with its music, so the time in which the first notes fall is silence in the recording.
LEAD_IN = 4.6
RING_OUT = 2.5

# abc2midi starts each note a tick late and rounds tuplets; this grid, in parts of a whole note, undoes both.
_GRID = 192


class Hand(Enum):
    RIGHT = 0
    LEFT = 1


@dataclass(frozen=True)
class Note:
    start: float  # Seconds.
    end: float  # As written.
    release: float  # When the damper falls: later than `end` under the pedal.
    pitch: int
    velocity: int
    hand: Hand
    stress: int  # 4 on a bar line, 3 in the middle of a bar, 2 on a beat, 1 on a beat's main division, else 0.


@dataclass(frozen=True)
class Score:
    notes: tuple  # In order of start.
    beats_per_minute: int  # The opening tempo.

    @property
    def start(self):
        return self.notes[0].start

    @property
    def duration(self):
        return max(note.release for note in self.notes) + RING_OUT


@dataclass(frozen=True)
class _Header:
    """Lengths are in whole notes."""

    bar: Fraction
    beat: Fraction
    beats_per_minute: int
    pedal: Fraction  # The pedal is changed this often; 0 for none.
    pedalled_hands: tuple


def read_score(file):
    if not file.is_file():
        raise ContentError(file, None, "no such score")

    midi = _convert(file)
    header = _read_header(file)
    notes = sorted(_read_notes(midi, header), key=lambda note: (note.start, note.pitch))
    if {note.hand for note in notes} != set(Hand):
        raise ContentError(file, 1, "a score needs notes in V:1 (right hand) and in V:2 (left hand)")

    # A whole number of beats, so that what pulses with the chart's tempo pulses with the music.
    beat = 60 / header.beats_per_minute
    shift = math.ceil((LEAD_IN - notes[0].start) / beat) * beat
    shifted = (replace(n, start=n.start + shift, end=n.end + shift, release=n.release + shift) for n in notes)
    return Score(tuple(shifted), header.beats_per_minute)


def _convert(file):
    """Warnings stop the build too: they are bars of the wrong length and voices that drift apart."""
    with tempfile.TemporaryDirectory() as folder:
        target = Path(folder) / "score.mid"
        report = run_program(["abc2midi", file.resolve(), "-o", target]).decode(errors="replace")

        if fault := re.search(r"^(?:Error|Warning)(?: in line-char (\d+)-\d+)? *:? *(.*)", report, re.MULTILINE):
            raise ContentError(file, fault[1] or 1, fault[2])
        if not target.exists():
            raise ContentError(file, 1, "holds no tune")
        return mido.MidiFile(target)


def _read_header(file):
    text = file.read_text(encoding="utf-8")
    metre = re.search(r"^M: *(\d+/[1-9]\d*)", text, re.MULTILINE)
    tempo = re.search(r"^Q: *(\d+/[1-9]\d*) *= *([1-9]\d*)", text, re.MULTILINE)
    if not metre or not tempo:
        raise ContentError(file, 1, "the header needs a metre such as M:3/4 and a tempo such as Q:1/4=90")

    pedal = re.search(r"^% pedal (\d+/[1-9]\d*)( both)?", text, re.MULTILINE)
    hands = () if not pedal else tuple(Hand) if pedal[2] else (Hand.LEFT,)
    return _Header(Fraction(metre[1]), Fraction(tempo[1]), int(tempo[2]), Fraction(pedal[1] if pedal else 0), hands)


def _read_notes(midi, header):
    seconds_at = _clock(midi)

    # Track 0 holds the tempos; each voice has a track of its own.
    for hand, track in zip(Hand, midi.tracks[1:]):
        struck = {}
        for position, message in _positioned(midi, track):
            if message.type not in ("note_on", "note_off"):
                continue

            if message.note in struck:
                start, velocity = struck.pop(message.note)
                release = position
                if hand in header.pedalled_hands:
                    release = max(position, (start // header.pedal + 1) * header.pedal)
                times = map(seconds_at, (start, position, release))
                yield Note(*times, message.note, velocity, hand, _stress(start, header))

            if message.type == "note_on" and message.velocity > 0:
                struck[message.note] = position, message.velocity


def _positioned(midi, track):
    """The track's messages, each with its position in whole notes."""
    tick = 0
    for message in track:
        tick += message.time
        yield Fraction(round(tick * _GRID / (4 * midi.ticks_per_beat)), _GRID), message


def _clock(midi):
    """The function from a position in whole notes to seconds."""
    changes = sorted(
        (float(position), 4e-6 * message.tempo)
        for track in midi.tracks
        for position, message in _positioned(midi, track)
        if message.type == "set_tempo"
    )
    ends = [start for start, _ in changes[1:]] + [math.inf]

    def seconds_at(position):
        at = float(position)
        return sum((min(at, end) - start) * pace for (start, pace), end in zip(changes, ends) if start < at)

    return seconds_at


def _stress(position, header):
    division = header.beat / (3 if header.beat.numerator == 3 else 2)
    half_bar = header.bar / 2 if header.bar % (2 * header.beat) == 0 else header.bar
    for stress, unit in ((4, header.bar), (3, half_bar), (2, header.beat), (1, division)):
        if position % unit == 0:
            return stress
    return 0
