"""The catalogue's pieces and the calibration plays, as files and as facts for the sheets."""

from dataclasses import dataclass

from ..errors import ContentError, read_json
from ..job import Job
from . import charting
from .chart_file import chart_text
from .recording import record
from .score import read_score

CALIBRATION_PLAYS = 5

# From the easiest up: the last digit of the chart's code, and what makes the chart.
DIFFICULTIES = {"easy": (3, charting.easy), "normal": (1, charting.normal), "hard": (2, charting.hard)}

_PREVIEW_LENGTH = 25.0
_PIECE_FIELDS = {"code": int, "title": str, "work": str, "composer": int, "score": str, "levels": list}


@dataclass(frozen=True)
class Chart:
    code: int
    level: int
    note_count: int
    address: str  # On the CDN, with its version.


@dataclass(frozen=True)
class Piece:
    code: int
    title: str
    work: str
    composer: int
    entry: dict  # The catalogue's whole record.
    use_bgm: bool  # Among the pieces that the menus play.
    builtin: bool  # Its music also ships with the game, for the title screen before the first download.
    duration: float
    audio: str  # On the CDN, with its version.
    preview: tuple  # Start and end, in seconds.
    menu: tuple
    charts: dict  # By the names in DIFFICULTIES.


@dataclass(frozen=True)
class Library:
    composers: list  # The catalogue's records.
    pieces: list


def contribute_pieces(plan):
    file = plan.assets / "music" / "catalogue.json"
    catalogue = read_json(file)
    _check(file, catalogue)
    return Library(catalogue["composers"], [_add_piece(plan, file.parent, entry) for entry in catalogue["pieces"]])


def contribute_calibration(plan):
    for index in range(CALIBRATION_PLAYS):
        score = read_score(plan.assets / "music" / "calibration" / f"{index}.abc")
        plan.add(f"builtin/res/sync/main.{index}.a", Job(record, score))
        plan.add(f"builtin/res/sync/main.{index}.d", chart_text(score, charting.calibration(score), "normal", 1))


def _check(file, catalogue):
    for name in ("composers", "pieces"):
        if not isinstance(catalogue.get(name), list):
            raise ContentError(file, 1, f'needs a list "{name}"')

    composers = {composer.get("code") for composer in catalogue["composers"]}
    codes = set()
    for row, entry in enumerate(catalogue["pieces"], 1):
        if fault := _fault_of(entry, file.parent, composers, codes):
            raise ContentError(file, row, f"piece {row}: {fault}")
        codes.add(entry["code"])


def _fault_of(entry, folder, composers, codes):
    for field, kind in _PIECE_FIELDS.items():
        if not isinstance(entry.get(field), kind):
            return f'"{field}" is missing or is no {kind.__name__}'

    levels = entry["levels"]
    if entry["code"] in codes:
        return f"code {entry['code']} is taken"
    if entry["composer"] not in composers:
        return f"there is no composer {entry['composer']}"
    if not (folder / entry["score"]).is_file():
        return f"there is no score {entry['score']}"
    if len(levels) != 3 or not all(level in charting.SHORTEST_GAP for level in levels) or levels != sorted(set(levels)):
        return '"levels" must be three rising numbers from 1 to 9, for Easy, Normal and Hard'
    return None


def _add_piece(plan, folder, entry):
    score = read_score(folder / entry["score"])

    path = f"res/game/{entry['code']}.a"
    recording = Job(record, score)
    builtin = entry.get("builtin", False)
    if builtin:
        plan.add(f"builtin/{path}", recording)

    charts = {
        difficulty: _add_chart(plan, entry["code"], score, difficulty, level)
        for difficulty, level in zip(DIFFICULTIES, entry["levels"])
    }

    # Excerpts skip the lead-in.
    start, end = round(score.start - 0.5, 2), round(score.duration - 0.1, 2)
    return Piece(
        code=entry["code"],
        title=entry["title"],
        work=entry["work"],
        composer=entry["composer"],
        entry=entry,
        use_bgm=entry.get("bgm", False),
        builtin=builtin,
        duration=score.duration,
        audio=_publish(plan, path, recording),
        preview=(start, min(end, round(start + _PREVIEW_LENGTH, 2))),
        menu=(start, end),
        charts=charts,
    )


def _add_chart(plan, piece_code, score, difficulty, level):
    digit, make_notes = DIFFICULTIES[difficulty]
    code = piece_code * 10 + digit
    notes = make_notes(score, level)
    address = _publish(plan, f"res/game/{code}.d", chart_text(score, notes, difficulty, level))
    return Chart(code, level, len(notes), address)


def _publish(plan, path, content):
    return f"{path}?d={plan.add('cdn/' + path, content)}"
