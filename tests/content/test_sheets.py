"""The sheets and pictures that the content tool plans, from the real sources and from spoilt copies."""

import csv
import json
import re
import shutil
import struct
import tempfile
import unittest
from dataclasses import replace
from pathlib import Path

from content import music, pictures, sheets
from content.errors import ContentError
from content.plan import Plan
from content.sheets.repertoire import _on_two_lines

ASSETS = Path(__file__).parents[2] / "assets"

# A source, a pattern in it, its replacement, and what the refusal says. It must name the line that was changed.
SPOILT_ROWS = [
    ("sheets/config.csv", r"^17, +5", "17, 0", "an advert a day"),
    ("sheets/config.csv", r"^20,", "-1,", "id -1"),
    ("sheets/config.csv", r"^1554001, 11", "1554001, 99", "game item"),
    ("sheets/config.csv", r"^1556002, 20", "1556002, 30", "20 steps"),
    ("sheets/items.csv", r"^13,", "11,", "used twice"),
    ("sheets/items.csv", r"^2, +gold", "2, ticket", "must be gold"),
    ("sheets/pianos.csv", r"rosewood", "walnut", "no picture res/piano/walnut"),
    ("sheets/piano_levels.csv", r"^10,", "11,", "without a gap"),
    ("sheets/marbles.csv", r"35000002", "123", "no row in localeendata"),
    ("sheets/resets.csv", r"^1, +30", "1, thirty", "bad nickname"),
    ("sheets/resets.csv", r"^1,", "1, 2,", "5 cells for 4 columns"),
    ("sheets/score_bonuses.csv", r" 98,", " 91,", "must ascend"),
    ("sheets/store_diamonds.csv", r"diamonds\.330", "diamonds.60", "used twice"),
    ("sheets/tour.csv", r"^1,", "0,", "above 0"),
    ("sheets/tour.csv", r" 103,", " 999,", "no piece 999"),
    ("sheets/tour.csv", r" 202$", " 299", "no row in pianodata"),
    ("sheets/tour.csv", r"speed, +2", "speed, 6", "no play can meet"),
    ("locale/en.txt", r"^10001 .*", "10001 CANCEL_", "placeholder"),
    ("locale/en.txt", r"^10001 .*", "10001 {oops}", "brace"),
    ("locale/en.txt", r"^10001 .*", "10001", "text is missing"),
    ("locale/en.txt", r"^10001 ", "10000 ", "only once"),
]


class SheetsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.music_plan = Plan(ASSETS)
        cls.library = music.contribute(cls.music_plan)

    def setUp(self):
        self.assets = Path(self.enterContext(tempfile.TemporaryDirectory())) / "assets"
        shutil.copytree(ASSETS, self.assets)

    def outputs(self, library=None):
        plan = Plan(self.assets)
        plan.outputs.update(self.music_plan.outputs)
        pictures.contribute(plan)
        sheets.contribute(plan, library or self.library)
        return plan.outputs

    def edit(self, source, pattern, replacement):
        """Changes the first match in a fresh copy of `source`. Gives the number of its line."""
        text = (ASSETS / source).read_text(encoding="utf-8")
        match = re.search(pattern, text, re.MULTILINE)
        (self.assets / source).write_text(text[: match.start()] + replacement + text[match.end() :], encoding="utf-8")
        return text.count("\n", 0, match.start()) + 1

    @staticmethod
    def published(outputs):
        """The sheets as the game finds them, through the bundle maps."""
        return {
            name: json.loads(outputs[f"cdn/data/client/{channel}/{version}/{name}.json"])
            for channel in ("common", "google_play")
            for name, version in json.loads(outputs[f"cdn/bundle/{channel}.json"]).items()
        }

    def test_every_address_is_versioned_and_leads_to_a_file(self):
        outputs = self.outputs()
        published = self.published(outputs)
        self.assertEqual(len(published), 33)

        addresses = re.findall(r'"(res/[^"]*)"', json.dumps(published))
        self.assertTrue(addresses)
        for address in addresses:
            self.assertRegex(address, r"\?d=\d+$")
            self.assertIn("cdn/" + address.partition("?")[0], outputs.keys())

        for piece in json.loads(outputs["builtin/Data/Music.json"]):
            self.assertIn("builtin/" + piece["a"].removesuffix("?b=1"), outputs.keys())

    def test_a_changed_picture_changes_its_sheet_and_bundle_alone(self):
        before = self.outputs()
        self.edit("artwork/marble.svg", 'r="30"', 'r="29"')
        after = self.outputs()

        old, new = (json.loads(outputs["cdn/bundle/common.json"]) for outputs in (before, after))
        self.assertEqual([name for name in old if old[name] != new[name]], ["marbleicondata"])
        self.assertNotEqual(before["cdn/bundle/common.ver"], after["cdn/bundle/common.ver"])
        self.assertEqual(before["cdn/bundle/google_play.ver"], after["cdn/bundle/google_play.ver"])

    def test_a_new_piece_ends_the_last_pack(self):
        model = self.library.pieces[0]
        charts = {name: replace(chart, code=5000 + chart.code % 10) for name, chart in model.charts.items()}
        library = replace(self.library, pieces=[*self.library.pieces, replace(model, code=500, charts=charts)])
        published = self.published(self.outputs(library))

        self.assertEqual(json.loads(published["tourpackdata"][-1]["mi"])[-1], 500)
        stages = [published[f"tour{name}stagedata"][-1] for name in ("easy", "normal", "hard", "master")]
        self.assertEqual([stage["pi"] for stage in stages], [5003, 5001, 5002, 5002])
        self.assertEqual(len({stage["c"] for stage in stages}), 1)

    def test_a_spoilt_row_is_refused_by_file_and_line(self):
        for source, pattern, replacement, complaint in SPOILT_ROWS:
            with self.subTest(source=source, replacement=replacement):
                line = self.edit(source, pattern, replacement)
                with self.assertRaisesRegex(ContentError, f"{source}:{line}: error: .*{complaint}"):
                    self.outputs()
            shutil.copy(ASSETS / source, self.assets / source)

    def test_an_offers_picture_shows_what_its_row_sells(self):
        families = json.loads((ASSETS / "artwork/families.json").read_text())
        painted = {variant.get("key"): variant for family in families for variant in family["variants"]}

        for goods in ("diamonds", "gold", "tickets"):
            lines = (ASSETS / f"sheets/store_{goods}.csv").read_text().splitlines()
            for row in csv.DictReader((line for line in lines if not line.startswith("#")), skipinitialspace=True):
                offer, bonus = painted[Path(row["picture"]).stem], int(row["bonus"])
                self.assertEqual(offer["amount"], f"{int(row['quantity']):,}")
                self.assertEqual(offer["bonus"], f"+ {bonus:,} bonus" if bonus else "")

    def test_a_picture_and_its_border_are_doubled(self):
        svg = '<svg xmlns="http://www.w3.org/2000/svg" width="20" height="12" data-border="1 2 3 4"/>'
        (self.assets / "pictures" / "frame.svg").write_text(svg)
        outputs = self.outputs()

        self.assertEqual(struct.unpack(">II", outputs["builtin/Pictures/frame.png"].run()[16:24]), (40, 24))
        self.assertEqual(json.loads(outputs["builtin/Pictures/frame.json"]), {"border": [2, 4, 6, 8]})


class TwoLineTitles(unittest.TestCase):
    def test_only_a_title_too_long_for_one_line_is_broken_near_its_middle(self):
        for title, expected in [
            ("Für Elise", "Für Elise"),
            ("Jesu, Joy of Man's Desiring", "Jesu, Joy of Man's Desiring"),
            ("In the Hall of the Mountain King", "In the Hall of the Mountain King"),
            ("Variations on a Theme by Haydn, Op. 56", "Variations on a Theme\nby Haydn, Op. 56"),
            ("Sonatensatzfragmentohnezwischenraum", "Sonatensatzfragmentohnezwischenraum"),
        ]:
            self.assertEqual(_on_two_lines(title), expected)
