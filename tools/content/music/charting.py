"""Chooses which of a score's notes the player plays, and how. Every chart note is a note of the recording."""

import statistics
from bisect import bisect, insort
from dataclasses import dataclass
from itertools import groupby

from .lanes import LANE_COUNT, place
from .score import Hand

# By level: the least time in seconds between two notes of the tune.
SHORTEST_GAP = {1: 0.6, 2: 0.45, 3: 0.35, 4: 0.27, 5: 0.22, 6: 0.18, 7: 0.15, 8: 0.13, 9: 0.1}

_LONG_REST = 1.5
_SHORTEST_HOLD = 0.45
_LIFT = 0.25  # The time a finger gets between letting go and its next note.
_SHORTEST_RUN = 4
_RUN_GAP = 0.56
_RUN_INTERVAL = 5  # Semitones; a wider leap ends a run.
_CHORD_APPROACH = 0.19  # The least free time before a chord.
_CHORD_SPREAD = 4  # Lanes.
_RAPID_GAP = 0.16  # Faster than one finger can tap.


@dataclass
class ChartNote:
    start: float
    end: float  # Equal to `start`, except on a long note.
    pitch: int
    stress: int
    written_end: float
    lane: int = 0
    chain: bool = False
    smooth: bool = False
    swept_into: bool = False  # The finger comes from the note before without lifting.


def calibration(score):
    """Plain taps near the centre, so that timing is all the player has to think of."""
    line = _thin(_tune(score), SHORTEST_GAP[2])
    place(line, range(3, 8), speed=3)
    return line


def easy(score, level):
    """The tune, for one finger."""
    line = _articulate(_thin(_tune(score), SHORTEST_GAP[level]))
    place(line, range(1, LANE_COUNT - 1), speed=6)
    return line


def normal(score, level):
    """The tune on all lanes, with a second note where the bass marks a bar."""
    line = _articulate(_thin(_tune(score), SHORTEST_GAP[level]))
    place(line, range(LANE_COUNT), speed=11)
    return _in_order(line + _chord_notes(line, score))


def hard(score, level):
    """Both hands, each with one finger and on its own side of the other."""
    gap = SHORTEST_GAP[level]
    right = _articulate(_thin(_line(score, Hand.RIGHT), gap))
    place(right, range(3, LANE_COUNT), speed=14)

    def fits(note):
        return not any(0 < abs(note.start - other.start) < gap for other in right)

    def last_allowed(note):
        near = (other.lane for other in right if other.start - _LIFT < note.end and note.start < other.end + _LIFT)
        return min(near, default=LANE_COUNT) - 2

    left = _thin(filter(fits, _line(score, Hand.LEFT)), max(1.7 * gap, 0.2))
    _mark_holds(left)
    place(left, range(5), speed=9, last_allowed=last_allowed)
    return _in_order(right + left)


def _in_order(notes):
    return sorted(notes, key=lambda note: (note.start, note.lane))


def _line(score, hand):
    """One note for each time that the hand strikes: the right hand's highest, the left hand's lowest."""
    outer = max if hand is Hand.RIGHT else min
    chords = groupby((note for note in score.notes if note.hand is hand), key=lambda note: note.start)
    notes = (outer(chord, key=lambda note: note.pitch) for _, chord in chords)
    return [ChartNote(note.start, note.start, note.pitch, note.stress, note.end) for note in notes]


def _tune(score):
    """The right hand's line. Where that rests, the left hand's: all of it in a long rest, else its strong beats."""
    right = _line(score, Hand.RIGHT)
    rests = list(zip([0] + [note.written_end for note in right], [note.start for note in right] + [score.duration]))

    def fills_a_rest(note):
        return any(
            start <= note.start < end and (note.stress >= 3 or end - start >= _LONG_REST) for start, end in rests
        )

    return _in_order(right + [note for note in _line(score, Hand.LEFT) if fills_a_rest(note)])


def _thin(line, gap):
    """Keeps the weightiest notes that lie `gap` apart: long ones and those on strong beats, so the pulse survives."""

    def weight(note):
        return note.stress + (2.5 if note.written_end - note.start > 1.4 * gap else 0)

    starts, kept = [], []
    for note in sorted(line, key=weight, reverse=True):
        at = bisect(starts, note.start)
        if all(abs(note.start - other) >= gap for other in starts[max(0, at - 1) : at + 1]):
            insort(starts, note.start)
            kept.append(note)
    return _in_order(kept)


def _articulate(line):
    _mark_holds(line)
    _mark_runs(line)
    return line


def _mark_holds(line):
    """Notes that are long for this line become long notes."""
    if not line:
        return

    usual = statistics.median(note.written_end - note.start for note in line)
    next_starts = [note.start for note in line[1:]] + [float("inf")]
    for note, next_start in zip(line, next_starts):
        end = min(note.written_end, next_start) - _LIFT
        if note.written_end - note.start >= 1.45 * usual and end - note.start >= _SHORTEST_HOLD:
            note.end = end


def _mark_runs(line):
    """Runs become chains: notes that go one way, and passages too rapid to tap."""
    steps = list(zip(line, line[1:]))

    def direction(step):
        before, note = step
        flows = before.end == before.start and note.start - before.start <= _RUN_GAP
        interval = note.pitch - before.pitch
        return (interval > 0) - (interval < 0) if flows and abs(interval) <= _RUN_INTERVAL else 0

    def rapid(step):
        return direction(step) != 0 and step[1].start - step[0].start <= _RAPID_GAP

    for kind in (direction, rapid):
        for is_run, group in groupby(steps, key=kind):
            run = list(group)
            if is_run and len(run) + 1 >= _SHORTEST_RUN:
                for before, note in run:
                    before.chain = note.chain = note.swept_into = True
                    before.smooth = note.smooth = kind is rapid


def _chord_notes(line, score):
    """Second notes for those stressed notes of `line` that the bass strikes with and that leave time for a thumb."""
    bass = {note.start: note for note in _line(score, Hand.LEFT)}

    chords = []
    for before, note in zip([None] + line, line):
        under = bass.get(note.start)
        if not under or under.pitch >= note.pitch or note.stress < 4 or note.chain:
            continue
        if before and note.start - before.end < _CHORD_APPROACH:
            continue

        under.lane = note.lane + (-_CHORD_SPREAD if note.lane >= _CHORD_SPREAD else _CHORD_SPREAD)
        chords.append(under)
    return chords
