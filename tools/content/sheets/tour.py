"""The four stage sheets, made from one list of stages."""

import json
from collections import defaultdict

from .schema import STAGE_SHEETS
from .table import Table

_REWARD_FACTORS = dict(easy=1, normal=1.5, hard=2, master=3)
_ITEMS = dict(easy=(11, 12), normal=(11, 12), hard=(13, 14), master=(13, None))


def add_tour(sheets, stages, library):
    pieces = {piece.code: piece for piece in library.pieces}
    for sheet in STAGE_SHEETS.values():
        sheets[sheet] = Table(stages.file)

    pieces_by_pack = defaultdict(list)
    for stage in _with_unlisted_pieces(stages, pieces):
        piece = pieces.get(stage.integer("piece")) or stage.refuse(f"the catalogue has no piece {stage['piece']}")
        in_pack = pieces_by_pack[stage.integer("pack")]
        in_pack.append(piece.code)

        for difficulty, sheet in STAGE_SHEETS.items():
            sheets[sheet].append(_stage_row(stage, len(in_pack), piece, difficulty))

    for pack in sheets["tourpackdata"]:
        pack["pieces"] = json.dumps(pieces_by_pack[pack.integer("code")], separators=(",", ":"))


def _with_unlisted_pieces(stages, pieces):
    """Only the tour unlocks a piece, so each needs a stage."""
    if not stages:
        stages.refuse("the tour has no stages")

    listed = {stage.integer("piece") for stage in stages}
    unlisted = [code for code in pieces if code not in listed]
    first_code = max(stage.integer("code") for stage in stages) + 1
    last = stages[-1]
    return stages + [
        last.derive(code=code, pack=last["pack"], piece=piece, misses=last.get("misses"), gold=last.get("gold"))
        for code, piece in enumerate(unlisted, first_code)
    ]


def _stage_row(stage, number, piece, difficulty):
    is_master = difficulty == "master"
    chart = piece.charts["hard" if is_master else difficulty]
    item1, item2 = _ITEMS[difficulty]
    rewards = {
        name: round(stage.integer(name) * _REWARD_FACTORS[difficulty]) for name in ("gold", "diamonds") if name in stage
    }

    return stage.derive(
        code=stage["code"],
        stage=number,
        pack=stage["pack"],
        pattern=chart.code,
        item1=item1,
        item2=item2,
        misses=stage.get("misses") if is_master else None,
        mission=stage.get("mission"),
        target=_target(stage, difficulty, chart),
        unlocks=None if is_master else chart.code,
        # Clearing Normal or Hard clears Easy too, so Easy's piano reaches everyone, and only once.
        piano=stage.get("piano") if difficulty == "easy" else None,
        **rewards,
    )


def _target(stage, difficulty, chart):
    if "mission" not in stage:
        return None
    target = stage.integer(difficulty)
    if stage["mission"] == "combo":
        return max(5, 5 * round(chart.note_count * target / 500))
    return target
