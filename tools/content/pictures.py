"""Draws the SVG sources: each file of assets/pictures/ as it stands, and the families of assets/artwork/."""

import json
import re
from string import Template
from xml.etree import ElementTree

from .errors import ContentError, read_json
from .job import Job, run_program

PIXELS_PER_UNIT = 2

_INCLUDE = re.compile(r'<include part="(\w+)"/>')


def contribute(plan):
    artwork = plan.assets / "artwork"
    pictures = plan.assets / "pictures"
    for file in sorted(pictures.rglob("*.svg")):
        path = file.relative_to(pictures).with_suffix(".png").as_posix()
        _add_picture(plan, f"builtin/Pictures/{path}", file, _read_svg(file, artwork))

    for family in read_json(artwork / "families.json"):
        for path, template in family["templates"].items():
            file = artwork / f"{template}.svg"
            svg = _read_svg(file, artwork)
            for variant in family["variants"]:
                _add_picture(plan, _fill(path, variant, file), file, _fill(svg, variant, file))


def _read_svg(file, artwork):
    """The file's text, with each <include part="NAME"/> replaced by artwork/parts/NAME.svg."""
    try:
        svg = file.read_text(encoding="utf-8")
    except OSError as error:
        raise ContentError(file, None, error.strerror) from None
    return _INCLUDE.sub(lambda match: _read_svg(artwork / "parts" / f"{match[1]}.svg", artwork), svg)


def _fill(template, variant, file):
    try:
        return Template(template).substitute(variant)
    except (KeyError, ValueError) as error:
        raise ContentError(file, None, f"families.json gives no value for {error}") from None


def _add_picture(plan, path, file, svg):
    try:
        root = ElementTree.fromstring(svg)
        scale = float(root.get("data-scale", PIXELS_PER_UNIT))
        border = [round(float(side) * scale) for side in root.get("data-border", "").replace(",", " ").split()]
    except ElementTree.ParseError as error:
        raise ContentError(file, error.position[0], str(error)) from None
    except ValueError:
        raise ContentError(file, 1, "data-scale and data-border hold numbers") from None
    if len(border) not in (0, 1, 4):
        raise ContentError(file, 1, "data-border holds one number, or four: left, bottom, right, top")

    plan.add(path, Job(_render, svg, scale))
    if border:
        plan.add(path.removesuffix(".png") + ".json", json.dumps(dict(border=border * (4 // len(border)))))


def _render(svg, scale):
    return run_program(["rsvg-convert", "--zoom", scale], stdin=svg.encode())
