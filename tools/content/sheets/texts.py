"""The locale sheet's source: an id, a space and a text on each line, in the order of the ids."""

import re

from .table import Row, Table, read_lines

_PLACEHOLDER = re.compile(r"\{\{|\}\}|\{\d(:[^{}]+)?\}")


def read_texts(file):
    table = Table(file)
    for number, line in read_lines(file):
        code, _, text = line.partition(" ")
        row = Row(file, number, dict(code=code, text=text.strip().replace("\\n", "\n").replace("\\s", " ")))
        if table and row.integer("code") <= table[-1].integer("code"):
            row.refuse(f"id {code} must come before {table[-1]['code']}, and only once")
        table.append(row)
    return table


def check_text(row):
    if row["code"] == -1:
        row.refuse("id -1 stands for no text")
    if row["text"].endswith("_"):
        row.refuse("a text that ends in '_' is a mere placeholder")
    if re.search("[{}]", _PLACEHOLDER.sub("", row["text"])):
        row.refuse("a brace must be doubled, or belong to a placeholder such as {0} or {1:D2}")
