"""The content sheets, their bundles and the built-in data files. docs/sheets.md describes the sources."""

from . import rules
from .publish import publish
from .sources import read_sheets


def contribute(plan, library):
    """Plans every sheet. The music and the pictures come first, since rows hold their versions."""
    sheets = read_sheets(plan.assets, library)
    rules.check(sheets)
    publish(plan, sheets, library)
