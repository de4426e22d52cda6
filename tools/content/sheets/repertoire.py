"""The rows that follow from the music catalogue: composers, pieces, their charts, titles and items."""

from .schema import PATTERN_TYPES
from .table import Row, Table

_FIRST_TITLE_ID = 31_000_000
_PATTERN_NAME_ID = 70005
# The letters that the widest heading showing a two-line title (the new-piece popup) holds on one line. A narrower
# place wraps the title by itself.
_LONGEST_LINE = 32


def add_repertoire(sheets, library, catalogue_file):
    _complete_composers(sheets["composerdata"], library)

    sheets["musicdata"] = Table(catalogue_file)
    sheets["patterndata"] = Table(catalogue_file)
    for number, piece in enumerate(library.pieces, 1):
        entry = Row(catalogue_file, number, {})
        title_ids = _add_titles(sheets["localeendata"], entry, piece)
        sheets["musicdata"].append(entry.derive(**title_ids, **_music(piece)))

        for difficulty in PATTERN_TYPES:
            chart = piece.charts[difficulty]
            sheets["patterndata"].append(entry.derive(music=piece.code, type=difficulty, **_pattern(chart)))
            sheets["itemdata"].append(
                entry.derive(code=chart.code, category="pattern", name=_PATTERN_NAME_ID, amount=chart.code)
            )


def _complete_composers(table, library):
    catalogue = {composer["code"]: composer for composer in library.composers}
    for row in table:
        composer = catalogue.get(row.integer("code")) or row.refuse("the music catalogue has no such composer")
        key = composer["key"]
        row.update(born=composer["born"], died=composer["died"], large=f"res/composer/{key}.png")
        row.update(small=f"res/composer/small/{key}.png", banner=f"res/composer/banner/{key}.png")


def _add_titles(texts, entry, piece):
    """Adds a piece's four titles to the locale sheet. Gives their ids by column."""
    titles = dict(
        title=piece.title, large_title=piece.title, tag_title=piece.work, two_line_title=_on_two_lines(piece.title)
    )
    ids = {name: _FIRST_TITLE_ID + 10 * piece.code + offset for offset, name in enumerate(titles)}
    texts.extend(entry.derive(code=ids[name], text=text) for name, text in titles.items())
    return ids


def _on_two_lines(title):
    """Breaks a long title at the space nearest to its middle."""
    spaces = [at for at, letter in enumerate(title) if letter == " "]
    if len(title) <= _LONGEST_LINE or not spaces:
        return title
    at = min(spaces, key=lambda space: abs(2 * space - len(title)))
    return f"{title[:at]}\n{title[at + 1:]}"


def _music(piece):
    milliseconds = round(piece.duration * 1000)
    return dict(
        code=piece.code,
        composer=piece.composer,
        audio=piece.audio,
        hidden=False,
        **{difficulty: piece.charts[difficulty].code for difficulty in PATTERN_TYPES},
        **_excerpt("preview", piece.preview, fade_in=0.5, fade_out=2, pause=1),
        **_excerpt("menu", piece.menu, fade_in=0.5, fade_out=2, pause=2),
        in_menus=int(piece.use_bgm),
        milliseconds=milliseconds,
        first_mark=milliseconds // 3,
        second_mark=2 * milliseconds // 3,
    )


def _excerpt(use, span, **seconds):
    seconds.update(start=span[0], end=span[1])
    return {f"{use}_{name}": round(value, 3) for name, value in seconds.items()}


def _pattern(chart):
    return dict(
        code=chart.code,
        chart=chart.address,
        level=chart.level,
        notes=chart.note_count,
        gold=40 + 20 * chart.level,
        gold_per_star=10 + 2 * chart.level,
        item_tier=0,
    )
