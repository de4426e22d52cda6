"""What the game takes for granted of its sheets. A broken rule stops the build at the row that breaks it."""

from collections import Counter

from .league import DAYS, PUBLIC_USERS_PER_TIER, TIERS
from .schema import ITEM_CATEGORIES, MISSIONS, PAID_SHEETS, PATTERN_TYPES, SHEETS, STAGE_SHEETS, STORE_SHEETS
from .texts import check_text

_LEAGUE_DEFAULT_COMPOSER = 12
_PATTERN_DIGITS = {PATTERN_TYPES["normal"]: 1, PATTERN_TYPES["hard"]: 2, PATTERN_TYPES["easy"]: 3}
_FIXED_ITEMS = {1: "diamond", 2: "gold", 3: "ticket"}
_MISSION_TARGETS = dict(accuracy=range(1, 101), score=range(1, 1_000_001), fade=range(1, 3), speed=range(1, 6))
_CALIBRATION_STEPS = 20


def check(sheets):
    for sheet in SHEETS:
        _require(sheets[sheet], sheets[sheet] or sheet.endswith("newsdata"), "has no rows")
        _check_unique(sheets[sheet], "code")
    _check_levels(sheets["composerstatdata"])
    _check_levels(sheets["pianoupgradedata"])

    for sheet in SHEETS:
        _check_references(sheets, sheet)
    for row in sheets["localeendata"]:
        check_text(row)

    _check_repertoire(sheets)
    _check_tour(sheets)
    _check_items(sheets["itemdata"])
    _check_pianos(sheets)
    _check_nicknames(sheets["nicknamevalidatedata"])
    _check_league(sheets)
    _check_store(sheets)
    _check_configuration(sheets)


def _require(row_or_table, condition, message):
    if not condition:
        row_or_table.refuse(message)


def _check_unique(rows, name):
    seen = set()
    for row in rows:
        _require(row, row[name] not in seen, f"{name} {row[name]} is used twice")
        seen.add(row[name])


def _check_levels(table):
    for level, row in enumerate(table, 1):
        _require(row, row["code"] == level, f"levels run from 1 without a gap, so this must be {level}")


def _check_references(sheets, sheet):
    for name, column in SHEETS[sheet].items():
        if column.refers_to:
            codes = sheets[column.refers_to].by_code()
            for row in sheets[sheet]:
                if name in row:
                    _require(row, row[name] in codes, f"{name} {row[name]} has no row in {column.refers_to}")


def _check_repertoire(sheets):
    composers, musics = sheets["composerdata"], sheets["musicdata"]
    _require(composers, _LEAGUE_DEFAULT_COMPOSER in composers.by_code(), "one composer must have the code 12")
    for index, composer in enumerate(composers):
        _require(composer, composer["index"] == index, f"the index must be {index}")
        _require(composer, any(music["composer"] == composer["code"] for music in musics), "has no piece")

    _require(musics, any(music["in_menus"] for music in musics), "at least one piece must be menu music")
    for pattern in sheets["patterndata"]:
        digit = _PATTERN_DIGITS[pattern["type"]]
        _require(pattern, pattern["code"] % 10 == digit, f"the pattern's code must end in {digit}")
        _require(pattern, 1 <= pattern["level"] <= 9, "a level runs from 1 to 9")


def _check_tour(sheets):
    packs, normal = sheets["tourpackdata"], sheets["tournormalstagedata"]
    sizes = Counter(stage["pack"] for stage in normal)
    _require(normal, sizes[0] >= 6, "the built-in pack needs six stages")
    _require(packs, len(packs) >= 2, "the tour needs two packs")
    for pack in packs:
        _require(pack, pack["code"] > 0, "pack 0 is built in and has no row")
        _require(pack, sizes[pack["code"]] >= 3, "a pack needs three stages")

    for stage in normal:
        _require(stage, stage["code"] > 0, "a stage's code must be above 0")
        _require(stage, stage["pack"] == 0 or stage["pack"] in packs.by_code(), f"there is no pack {stage['pack']}")
    _check_unique(normal, "pattern")

    stages = [stage for sheet in STAGE_SHEETS.values() for stage in sheets[sheet]]
    _check_missions(stages, sheets["patterndata"].by_code())
    for name, number in MISSIONS.items():
        _require(normal, any(stage.get("mission") == number for stage in stages), f"no stage has a {name} mission")
    for name in ("misses", "gold", "diamonds", "unlocks", "piano"):
        _require(normal, any(name in stage for stage in stages), f"no stage has {name}")


def _check_missions(stages, patterns):
    for stage in stages:
        targets = _MISSION_TARGETS | dict(combo=range(1, patterns[stage["pattern"]]["notes"] + 1))
        for name, number in MISSIONS.items():
            if stage.get("mission") == number:
                _require(stage, stage["target"] in targets[name], f"no play can meet the {name} {stage['target']}")


def _check_items(items):
    for code, category in _FIXED_ITEMS.items():
        item = items.by_code().get(code) or items.refuse(f"item {code} is missing")
        _require(item, item["category"] == ITEM_CATEGORIES[category], f"item {code} must be {category}")

    for category in ("shield", "energy", "membership"):
        rows = [item for item in items if item["category"] == ITEM_CATEGORIES[category]]
        _require(items, rows, f"there is no {category} item")
        for item in rows:
            _require(item, "amount" in item, f"a {category} item needs an amount")


def _check_pianos(sheets):
    pianos = sheets["pianodata"]
    _require(pianos, len(pianos) >= 4, "there must be four pianos")
    for piano in pianos:
        for group in (("bonus2", "amount2"), ("condition", "comparison", "target")):
            _require(piano, len({name in piano for name in group}) == 1, ", ".join(group) + " go together")


def _check_nicknames(ranges):
    for row in ranges:
        _require(row, row["first_unit"] <= row["last_unit"], "the range is empty")
    _require(ranges, any(row["may_begin"] == 1 for row in ranges), "no range may begin a nickname")


def _check_league(sheets):
    schedule, users = sheets["leaguescheduledata"], sheets["publicuserdata"]
    _require(schedule, list(schedule.by_code()) == list(DAYS), "the schedule needs a row for each of 31 days")
    for day in schedule:
        _require(day, len({day[f"composer{n}"] for n in (1, 2, 3)}) == 3, "a day needs three distinct composers")

    seats = Counter(user["tier"] for user in users)
    _require(users, all(seats[tier] == PUBLIC_USERS_PER_TIER for tier in TIERS), "a tier needs nine public players")
    _require(sheets["marbledata"], len(sheets["marbledata"]) >= 4, "a league day needs four marbles")

    highest = {}
    for bonus in sheets["scorebonusdata"]:
        _require(bonus, bonus["threshold"] > highest.get(bonus["kind"], -1), "thresholds of a kind must ascend")
        highest[bonus["kind"]] = bonus["threshold"]


def _check_store(sheets):
    for sheet in STORE_SHEETS:
        _require(sheets[sheet], len(sheets[sheet]) >= 3, "a category of the shop needs three rows")
        for product in sheets[sheet]:
            _require(product, product["price"] > 0 and product["quantity"] > 0, "price and quantity must be above 0")
    _check_unique([product for sheet in PAID_SHEETS for product in sheets[sheet]], "sku")

    active = sheets["activesubscriptiondata"].by_code()
    for membership in sheets["storesubscriptiondata"]:
        _require(membership, membership["code"] in active, "is not among the active memberships")


def _check_configuration(sheets):
    config = sheets["gameconfigdata"]
    for row in config + sheets["channelconfigdata"]:
        _require(row, row["code"] != -1, "id -1 stands for the game's own default")

    def setting(code):
        return config.by_code().get(code) or config.refuse(f"id {code} is missing")

    _require(setting(17), setting(17)["integer"] > 0, "there must be an advert a day")
    for row in map(setting, (1553003, 1553004)):
        _require(row, "picture" in row, "needs a picture")
    for row in map(setting, (1554001, 1554002)):
        _require(row, row["integer"] in sheets["storegameitemdata"].by_code(), "must name a game item of the shop")
    for row in map(setting, (1556001, 1556002)):
        _require(row, row["integer"] == _CALIBRATION_STEPS, "the calibration sliders are laid out for 20 steps")
