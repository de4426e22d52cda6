"""Lays a line of notes across the lanes so that it draws the shape of the tune."""

import numpy as np

LANE_COUNT = 11

_PHRASE = 4.0  # Seconds either side of a note whose range of pitch is spread over the lanes.
_FORBIDDEN = 1e6
_LANES = np.arange(LANE_COUNT)
_MOVES = _LANES[None, :] - _LANES[:, None]  # [from, to]


def place(line, lanes, speed, last_allowed=lambda note: LANE_COUNT - 1):
    """Sets each note's lane within the range `lanes`, for a finger that crosses `speed` lanes a second.

    Finds the cheapest path, where a note pays for lying away from its pitch's place in the phrase, and a move pays
    for going against the tune or beyond the finger's reach.
    """
    if not line:
        return

    total = np.zeros(LANE_COUNT)
    origins = []
    for index, (note, ideal) in enumerate(zip(line, _ideal_lanes(line, lanes))):
        if index > 0:
            paths = total[:, None] + _move_costs(line[index - 1], note, speed)
            origins.append(paths.argmin(axis=0))
            total = paths.min(axis=0)

        outside = (_LANES < lanes[0]) | (_LANES > min(lanes[-1], last_allowed(note)))
        total = total + (_LANES - ideal) ** 2 + 100 * _FORBIDDEN * outside

    line[-1].lane = int(total.argmin())
    for index in reversed(range(len(origins))):
        line[index].lane = int(origins[index][line[index + 1].lane])


def _ideal_lanes(line, lanes):
    starts = np.array([note.start for note in line])
    pitches = np.array([note.pitch for note in line])
    centre, width = (lanes[0] + lanes[-1]) / 2, len(lanes) - 1

    for note in line:
        phrase = sorted(set(pitches[np.abs(starts - note.start) <= _PHRASE].tolist()))
        lanes_per_step = min(2, width / max(1, len(phrase) - 1))
        yield centre + (phrase.index(note.pitch) - (len(phrase) - 1) / 2) * lanes_per_step


def _move_costs(before, note, speed):
    direction = np.sign(note.pitch - before.pitch)
    costs = 40.0 * (np.sign(_MOVES) != direction)

    # A sweep passes over each lane in turn, so it can skip none.
    if note.swept_into:
        return costs + _FORBIDDEN * (np.abs(_MOVES) != 1)

    reach = max(1, int((note.start - before.end) * speed))
    return costs + _FORBIDDEN * (np.abs(_MOVES) > reach)
