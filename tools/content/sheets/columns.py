"""What a column may hold. A parser takes a cell or a ready value, and raises ValueError for a bad one."""

import math
import re
from dataclasses import dataclass, replace
from typing import Callable


@dataclass(frozen=True)
class Column:
    key: str  # The record's JSON key.
    parse: Callable
    required: bool = True
    refers_to: str | None = None  # The sheet that must have a row of this code.


def integer(cell):
    if not -(2**31) <= int(cell) < 2**31:
        raise ValueError("needs more than 32 bits")
    return int(cell)


def real(cell):
    if not math.isfinite(float(cell)):
        raise ValueError("is not finite")
    return float(cell)


def matching(pattern, expectation):
    def parse(cell):
        if not re.fullmatch(pattern, cell):
            raise ValueError(f"must be {expectation}")
        return cell

    return parse


def choice(**values):
    def parse(cell):
        if cell not in values:
            raise ValueError("must be one of " + ", ".join(values))
        return values[cell]

    return parse


flag = choice(false=False, true=True)
address = matching(r"[^?]+\?d=\d+", "an address that ends in ?d=N")


def picture(cell):
    """A path below the CDN's root, to which the picture's version is added when the sheet is written."""
    return cell


def reference(key, sheet):
    return Column(key, integer, refers_to=sheet)


def text_id(key):
    return reference(key, "localeendata")


def optional(column):
    return replace(column, required=False)
