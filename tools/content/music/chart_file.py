"""Writes the format of docs/chart-format.md."""

from .score import LEAD_IN, RING_OUT

# The music event's property, by which the game chooses the life gauge's balance and the difficulty's mark.
SEQUENCER_TYPES = {"hard": 0, "normal": 1, "easy": 2}

_TICKS_PER_BEAT = 960
_ENDING, _MEDLEY_IN, _MEDLEY_OUT, _MUSIC = 11, 20, 21, 31
_CHAIN, _SMOOTH_CHAIN = 99, 98
_LEVEL_OPTION = 1101


def chart_text(score, notes, difficulty, level):
    """The chart keeps the opening tempo throughout, so that notes fall evenly when the music slows or hurries."""

    def ticks(seconds):
        return round(seconds * score.beats_per_minute / 60 * _TICKS_PER_BEAT)

    def event(start, end, channel, event_property=0):
        return ticks(start), ticks(end) - ticks(start), channel, 0, event_property

    # In a medley the fades take only the silence before the piece and the ringing after it: no note is cut.
    events = [
        event(0, 0, _MUSIC, SEQUENCER_TYPES[difficulty]),
        event(0, LEAD_IN - 0.1, _MEDLEY_IN),
        *(event(note.start, note.end, note.lane, _property_of(note)) for note in notes),
        event(score.duration - RING_OUT, score.duration, _MEDLEY_OUT),
        event(score.duration, score.duration, _ENDING),
    ]

    lines = [
        "brevant-chart 1",
        f"ticks-per-beat {_TICKS_PER_BEAT}",
        f"length {ticks(score.duration)}",
        f"option {_LEVEL_OPTION} {level}",
        f"tempo 0 {score.beats_per_minute}",
        "instrument 0 piano",
        *("event " + " ".join(map(str, fields)) for fields in events),
        "end",
    ]
    return "\n".join(lines) + "\n"


def _property_of(note):
    if not note.chain:
        return 0
    return _SMOOTH_CHAIN if note.smooth else _CHAIN
