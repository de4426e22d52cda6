"""Writes the sheets where the game looks for them: in the CDN's bundles, and a few among the built-in files."""

import json

from ..errors import ContentError, read_json
from ..job import version_of
from .columns import picture
from .schema import CHANNEL_SHEETS, PAID_SHEETS, SHEETS
from .table import Row

_CHANNELS = {1: "app_store", 2: "google_play"}
_CIPHER_KEY_BYTES = 16


def publish(plan, sheets, library):
    build = _read_build_settings(plan.assets / "build.json")
    records = {sheet: [_record(plan, SHEETS[sheet], row) for row in sheets[sheet]] for sheet in SHEETS}

    _add_bundle(plan, "common", {sheet: rows for sheet, rows in records.items() if sheet not in CHANNEL_SHEETS})
    _add_bundle(plan, _CHANNELS[build["channel"]], {sheet: records[sheet] for sheet in CHANNEL_SHEETS})

    plan.add("builtin/Data/build.json", _object_text(build))
    plan.add("builtin/Data/Currency.txt", (plan.assets / "currencies.csv").read_bytes())
    plan.add("builtin/Data/Locale.json", _sheet_text(records["localeendata"]))
    plan.add("builtin/Data/Composer.json", _sheet_text(records["composerdata"]))
    plan.add("builtin/Data/Config.json", _sheet_text(records["gameconfigdata"]))
    plan.add("builtin/Data/Music.json", _sheet_text(_built_in_musics(plan, sheets["musicdata"], library, build)))
    plan.add("builtin/Data/StoreCatalogue.json", _object_text(dict(products=_store_products(sheets))))


def _read_build_settings(file):
    build = Row(file, None, read_json(file))
    if build["channel"] not in _CHANNELS:
        build.refuse("the channel must be a store's: 1 or 2")
    if len(build["cipherKey"].encode()) != _CIPHER_KEY_BYTES:
        build.refuse(f"the cipher's key must have {_CIPHER_KEY_BYTES} bytes")
    return build


def _record(plan, columns, row):
    return {
        column.key: _picture_address(plan, row, row[name]) if column.parse is picture else row[name]
        for name, column in columns.items()
        if name in row
    }


def _picture_address(plan, row, path):
    if f"cdn/{path}" not in plan.outputs:
        row.refuse(f"the artwork has no picture {path}")
    return f"{path}?d={plan.version(f'cdn/{path}')}"


def _add_bundle(plan, channel, records):
    versions = {}
    for sheet, rows in records.items():
        text = _sheet_text(rows).encode()
        versions[sheet] = version_of(text)
        plan.add(f"cdn/data/client/{channel}/{versions[sheet]}/{sheet}.json", text)

    version = plan.add(f"cdn/bundle/{channel}.json", _object_text(versions))
    plan.add(f"cdn/bundle/{channel}.ver", f"{version}\n")


def _built_in_musics(plan, musics, library, build):
    """The pieces that can play on the title screen before anything is downloaded."""
    codes = {piece.code for piece in library.pieces if piece.builtin}
    rows = [music for music in musics if music["code"] in codes]
    if not any(music["in_menus"] for music in rows):
        raise ContentError(musics.file, None, "at least one piece of menu music must be built in")

    def built_in(address):
        return f"{address.partition('?')[0]}?b={build['versionBuiltIn']}"

    return [_record(plan, SHEETS["musicdata"], music | dict(audio=built_in(music["audio"]))) for music in rows]


def _store_products(sheets):
    items, texts = sheets["itemdata"].by_code(), sheets["localeendata"].by_code()

    def describe(product):
        item = items[product["item"]]
        name, quantity = texts[item["name"]]["text"], product["quantity"] + product["bonus"]
        days = quantity * json.loads(item["amount"])[0] if "amount" in item else None
        title = f"{name}, {days} days" if days else f"{quantity:,} {name}"

        # A membership does not renew itself: it is bought again, as diamonds are.
        return dict(
            id=product["sku"],
            type="Consumable",
            title=title,
            description=f"{title} in Velmarto",
            price=product["price"],
            currency="USD",
            storeIds=[],
        )

    return [describe(product) for sheet in PAID_SHEETS for product in sheets[sheet]]


def _sheet_text(records):
    lines = (json.dumps(record, ensure_ascii=False, separators=(",", ":")) for record in records)
    return "[\n" + ",\n".join(lines) + "\n]\n"


def _object_text(value):
    return json.dumps(value, ensure_ascii=False, indent=2) + "\n"
