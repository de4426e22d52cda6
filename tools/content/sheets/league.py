"""The league's sheets that follow a pattern: the schedule, the prizes, the medals and the public players."""

from itertools import combinations

from ..errors import read_json
from .table import Row, Table

TIERS = range(21)
DAYS = range(1, 32)
FIRST_MEDAL_ID = 3_000_000
PUBLIC_USERS_PER_TIER = 9

# Far above any id that the server gives to a user.
FIRST_PUBLIC_USER = 900_000_000


def add_league(sheets, prizes, names_file):
    sheets["leaguescheduledata"] = _schedule(sheets["composerdata"])
    sheets["leaguebenefitdata"] = _benefits(prizes)
    sheets["publicuserdata"] = _public_users(names_file, sheets["pianodata"], len(sheets["pianoupgradedata"]))

    config = sheets["gameconfigdata"]
    config.extend(
        Row(config.file, None, dict(code=FIRST_MEDAL_ID + tier, picture=f"res/medal/{tier}.png")) for tier in TIERS
    )


def _schedule(composers):
    trios = list(combinations([composer["code"] for composer in composers], 3))
    if not trios:
        composers.refuse("the league needs three composers")

    # Neighbours in the list share two composers; a stride that is prime keeps one day unlike the next.
    table = Table(composers.file)
    for day in DAYS:
        first, second, third = trios[day * 13 % len(trios)]
        table.append(Row(table.file, None, dict(code=day, composer1=first, composer2=second, composer3=third)))
    return table


def _benefits(prizes):
    table = Table(prizes.file)
    for tier in TIERS:
        for prize in prizes:
            quantity = prize.integer("quantity") + tier * prize.integer("step")
            reward = dict(item=prize["item"], quantity=quantity)
            table.append(prize.derive(code=len(table) + 1, tier=tier, place=prize["place"], **reward))
    return table


def _public_users(file, pianos, top_piano_level):
    words = Row(file, None, read_json(file))
    names = words["names"]

    table = Table(file)
    for tier in TIERS:
        for seat, mood in enumerate(words["moods"]):
            scores = [400_000 + 25_000 * tier + 9_137 * ((seat + part) % 7) for part in range(3)]
            table.append(
                words.derive(
                    code=FIRST_PUBLIC_USER + 100 * tier + seat,
                    name=mood + names[(tier + 5 * seat) % len(names)],
                    level=6 + 5 * tier + seat * 4 % 9,
                    tier=tier,
                    piano=pianos[seat % min(len(pianos), 2 + tier // 3)]["code"],
                    piano_level=min(top_piano_level, 1 + (tier + seat % 3) // 2),
                    total=sum(scores),
                    **{f"score{part}": score for part, score in enumerate(scores, 1)},
                )
            )
    return table
