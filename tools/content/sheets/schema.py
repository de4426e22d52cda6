"""The 33 sheets: for each, its columns by the names that the sources use."""

from .columns import Column, address, choice, flag, integer, matching, optional, picture, real, reference, text_id

ITEM_CATEGORIES = dict(diamond=0, gold=1, ticket=2, pattern=3, piano=4, shield=5, energy=6, membership=7)
MISSIONS = dict(combo=1, accuracy=2, score=3, fade=4, speed=5)
PATTERN_TYPES = dict(normal=0, hard=1, easy=2)
STAGE_SHEETS = {name: f"tour{name}stagedata" for name in ("easy", "normal", "hard", "master")}
PAID_SHEETS = ("storediamonddata", "storesubscriptiondata")
STORE_SHEETS = (*PAID_SHEETS, "storeticketdata", "storegolddata", "storegameitemdata")

# These lie in the store channel's bundle, the rest in the common one.
CHANNEL_SHEETS = ("channelconfigdata", "activesubscriptiondata", *PAID_SHEETS)

_bonus = choice(score=0, gold=1, experience=2, energy=3, shield=4)
_condition = choice(
    clears=0, normal_stars=1, hard_stars=2, master_stars=3, pianos=4, music=5, fade=6, speed=7, combo=8, pattern=9,
    easy_stars=10,
)


def _integers(**keys):
    return {name: Column(key, integer) for name, key in keys.items()}


def _reals(**keys):
    return {name: Column(key, real) for name, key in keys.items()}


def _pictures(**keys):
    return {name: Column(key, picture) for name, key in keys.items()}


def _text_ids(**keys):
    return {name: text_id(key) for name, key in keys.items()}


def _optional(**columns):
    return {name: optional(column) for name, column in columns.items()}


_PLAIN = _integers(code="c")
_ORDERED = _integers(code="c", index="i")
_PERIOD = _optional(start=Column("s", int), end=Column("e", int))
_LINK = _optional(link=Column("li", str))

_CONFIG = _PLAIN | _optional(
    integer=Column("i", integer), real=Column("d", real), text=Column("s", str), picture=Column("s", picture)
)

_COMPOSER = (
    _ORDERED
    | _pictures(small="si", large="li", banner="bi")
    | _text_ids(name="nm", full_name="fnm", era="e", nation="nt", active="at", biography="dt")
    | _integers(born="by", died="dy")
    | dict(colour=Column("tc", matching("#[0-9a-f]{6}", "#rrggbb")))
)

_MUSIC = (
    _ORDERED
    | _text_ids(title="tt", large_title="ltt", tag_title="ttt", two_line_title="tltt")
    | dict(composer=reference("cps", "composerdata"), audio=Column("a", address), hidden=Column("h", bool))
    | {name: reference(key, "patterndata") for name, key in dict(normal="pty1", hard="pty2", easy="pty3").items()}
    | _reals(preview_start="ps", preview_end="pe", preview_fade_in="pfi", preview_fade_out="pfo", preview_pause="pnt")
    | _reals(menu_start="bs", menu_end="be", menu_fade_in="bfi", menu_fade_out="bfo", menu_pause="bnt")
    | _integers(in_menus="ubg", milliseconds="pbt", first_mark="fpt", second_mark="spt")
)

_PATTERN = (
    _ORDERED
    | dict(chart=Column("u", address), music=reference("m", "musicdata"), type=Column("pty", choice(**PATTERN_TYPES)))
    | _integers(level="d", gold="cbg", gold_per_star="csb", item_tier="itty", notes="tc")
)

_ITEM = (
    _PLAIN
    | dict(category=Column("ct", choice(**ITEM_CATEGORIES)), name=text_id("n"))
    | _optional(amount=Column("o", lambda cell: f"[{integer(cell)}]"))
)

_PIANO = (
    _ORDERED
    | _text_ids(name="n", achievement="an", description="adesc")
    | _pictures(back="bi", small_back="sbi", track="ti", glow="si", portrait="ii")
    | dict(
        track_colour=Column("tc", matching("[0-9a-f]{6}", "rrggbb")),
        item=reference("it", "itemdata"),
        bonus1=Column("o1", _bonus),
        amount1=Column("od1", integer),
        icon=Column("ai", choice(song=0, tour=1, star=2, piano=3)),
        hidden=Column("hd", flag),
        kind=Column("t", choice(normal=0, special=1, membership=2)),
    )
    | _optional(
        bonus2=Column("o2", _bonus),
        amount2=Column("od2", integer),
        condition=Column("at1", _condition),
        comparison=Column("aop1", choice(at_least=0, exactly=1, at_most=2)),
        target=Column("au1", integer),
        revealed=text_id("hdesc"),
    )
    | _LINK
)

_PIANO_LEVEL = _integers(code="c", price="p", score="sc", gold="gd", experience="ex", energy="en", shield="sd")

_PRODUCT = (
    _ORDERED
    | _PERIOD
    | dict(item=reference("it", "itemdata"), picture=Column("img", picture))
    | _integers(quantity="q", bonus="bq")
    | _optional(grade=Column("gt", integer))
)
_FOR_MONEY = _PRODUCT | dict(price=Column("p", real), sku=Column("sk", str))
_FOR_CURRENCY = _PRODUCT | dict(price=Column("p", integer), payment=Column("pm", choice(diamond=1, gold=2)))

_STAGE = (
    _integers(code="c", stage="s", pack="pid")
    | dict(pattern=reference("pi", "patterndata"))
    | _optional(
        item1=reference("it1", "storegameitemdata"),
        item2=reference("it2", "storegameitemdata"),
        misses=Column("mv1", integer),
        mission=Column("mt2", choice(**MISSIONS)),
        target=Column("mv2", integer),
        gold=Column("gr", integer),
        diamonds=Column("jr", integer),
        unlocks=reference("ptr", "patterndata"),
        piano=reference("pr", "pianodata"),
    )
)

_PACK = (
    _integers(code="c", price="u")
    | dict(name=text_id("n"), picture=Column("i", picture), new=Column("ea", flag), pieces=Column("mi", str))
)

_NEWS = (
    _ORDERED
    | _PERIOD
    | _LINK
    | dict(seconds=Column("t", integer), hidden=Column("hd", flag), picture=Column("url", picture))
    | _optional(popup_picture=Column("purl", picture))
)

_FEED = _integers(code="c", value="v") | dict(
    kind=Column("t", choice(played=1, composer_lead=2, total_lead=3, full_combo=4, stars=5)), message=text_id("m")
)

_SCORE_BONUS = _integers(code="c", points="b") | dict(
    kind=Column("t", choice(accuracy=0, full_combo=1, level=2, fade=3, speed=4)), threshold=Column("v", real)
)

_PUBLIC_USER = (
    _integers(code="c", level="l", tier="t", total="s", score1="s1", score2="s2", score3="s3")
    | dict(name=Column("n", str), piano=reference("p", "pianodata"), piano_level=reference("pl", "pianoupgradedata"))
)

SHEETS = {
    "gameconfigdata": _CONFIG,
    "channelconfigdata": _CONFIG,
    "localeendata": _PLAIN | dict(text=Column("tx", str)),
    "composerdata": _COMPOSER,
    "composerstatdata": _integers(code="c", experience="e"),
    "musicdata": _MUSIC,
    "patterndata": _PATTERN,
    "itemdata": _ITEM,
    "resetdata": _integers(code="c", nickname="n", composer_levels="cs", rotation="m"),
    "nicknamevalidatedata": _ORDERED | _integers(first_unit="m", last_unit="mx", may_begin="f", may_repeat="cs"),
    "ticketbonusdata": _integers(code="c", total_level="ts", tickets="mt"),
    "pianodata": _PIANO,
    "pianoupgradedata": _PIANO_LEVEL,
    "newsdata": _NEWS,
    "popupnewsdata": _ORDERED | _PERIOD | _LINK | _pictures(picture="img"),
    "storediamonddata": _FOR_MONEY,
    "storesubscriptiondata": _FOR_MONEY,
    "activesubscriptiondata": dict(code=reference("c", "storesubscriptiondata")),
    "storeticketdata": _FOR_CURRENCY,
    "storegolddata": _FOR_CURRENCY,
    "storegameitemdata": _FOR_CURRENCY,
    "tourpackdata": _PACK,
    **{sheet: _STAGE for sheet in STAGE_SHEETS.values()},
    "leaguescheduledata": _PLAIN | {f"composer{n}": reference(f"ci{n}", "composerdata") for n in (1, 2, 3)},
    "leaguefeeddata": _FEED,
    "leaguebenefitdata": _integers(code="c", tier="t", place="g", quantity="q") | dict(item=reference("i", "itemdata")),
    "scorebonusdata": _SCORE_BONUS,
    "marbledata": _integers(code="c", value="v") | dict(name=text_id("n"), icon=reference("ic", "marbleicondata")),
    "marbleicondata": _PLAIN | _pictures(picture="img"),
    "publicuserdata": _PUBLIC_USER,
}


def parse(sheet, table):
    """Turns the cells of `table` into values, in place. Rows of an ordered sheet are indexed as they stand."""
    columns = SHEETS[sheet]
    for index, row in enumerate(table):
        if "index" in columns:
            row.setdefault("index", index)

        for name in sorted(row.keys() - columns.keys()):
            row.refuse(f"{sheet} has no column {name}")

        for name, column in columns.items():
            if column.required or name in row:
                try:
                    row[name] = column.parse(row[name])
                except ValueError as error:
                    row.refuse(f"bad {name} '{row[name]}': {error}")
