"""Gathers the rows of all sheets from assets/."""

from . import schema
from .league import add_league
from .repertoire import add_repertoire
from .table import read_table
from .texts import read_texts
from .tour import add_tour

_FILES = {
    "gameconfigdata": "config",
    "channelconfigdata": "channel_config",
    "composerdata": "composers",
    "composerstatdata": "composer_levels",
    "itemdata": "items",
    "resetdata": "resets",
    "nicknamevalidatedata": "nickname_ranges",
    "ticketbonusdata": "ticket_tiers",
    "pianodata": "pianos",
    "pianoupgradedata": "piano_levels",
    "newsdata": "news",
    "popupnewsdata": "popup_news",
    "storediamonddata": "store_diamonds",
    "storesubscriptiondata": "store_memberships",
    "activesubscriptiondata": "active_memberships",
    "storeticketdata": "store_tickets",
    "storegolddata": "store_gold",
    "storegameitemdata": "store_game_items",
    "tourpackdata": "tour_packs",
    "leaguefeeddata": "league_feeds",
    "scorebonusdata": "score_bonuses",
    "marbledata": "marbles",
    "marbleicondata": "marble_icons",
}

_PIANO_PICTURES = ("back", "small_back", "track", "glow", "portrait")


def read_sheets(assets, library):
    """Gives a Table of parsed rows for each sheet's name."""
    folder = assets / "sheets"
    sheets = {sheet: read_table(folder / f"{name}.csv") for sheet, name in _FILES.items()}
    sheets["localeendata"] = read_texts(assets / "locale" / "en.txt")

    add_repertoire(sheets, library, assets / "music" / "catalogue.json")
    _complete_pianos(sheets)
    add_tour(sheets, read_table(folder / "tour.csv"), library)
    add_league(sheets, read_table(folder / "league_prizes.csv"), folder / "public_names.json")

    for sheet in schema.SHEETS:
        schema.parse(sheet, sheets[sheet])
    return sheets


def _complete_pianos(sheets):
    if not sheets["pianodata"]:
        sheets["pianodata"].refuse("a new player needs a piano")

    for piano in sheets["pianodata"]:
        code = piano["code"]
        piano.update({name: f"res/piano/{piano['artwork']}/{name}.png" for name in _PIANO_PICTURES}, item=code)
        del piano["artwork"]
        sheets["itemdata"].append(piano.derive(code=code, category="piano", name=piano["name"], amount=code))
