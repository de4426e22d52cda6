"""Rows that remember where they came from, and the CSV files that hold them."""

import csv

from ..errors import ContentError


class Row(dict):
    """Values by column name. An empty cell is left out."""

    def __init__(self, file, line, values):
        super().__init__({name: value for name, value in values.items() if value not in (None, "")})
        self.file = file
        self.line = line

    def __missing__(self, name):
        self.refuse(f"{name} is missing")

    def refuse(self, message):
        raise ContentError(self.file, self.line, message)

    def derive(self, **values):
        """A new row whose faults are laid at this one's door."""
        return Row(self.file, self.line, values)

    def integer(self, name):
        try:
            return int(self[name])
        except ValueError:
            self.refuse(f"{name} is not a whole number: {self[name]}")


class Table(list):
    """The rows of a sheet, and the file to blame for a row that is lacking."""

    def __init__(self, file, rows=()):
        super().__init__(rows)
        self.file = file

    def refuse(self, message):
        raise ContentError(self.file, None, message)

    def by_code(self):
        return {row["code"]: row for row in self}


def read_lines(file):
    """The numbered lines of a source, without blank ones and those that begin with '#'."""
    try:
        lines = file.read_text(encoding="utf-8").splitlines()
    except (OSError, UnicodeDecodeError) as error:
        raise ContentError(file, None, str(error)) from None
    return [(number, line) for number, line in enumerate(lines, 1) if line.strip() and not line.startswith("#")]


def read_table(file):
    """Reads a CSV file whose first line names the columns. Cells may be padded, and a `note` column is dropped."""
    table = Table(file)
    header = None
    for number, line in read_lines(file):
        cells = [cell.strip() for cell in next(csv.reader([line], skipinitialspace=True))]
        if header is None:
            header = cells
        elif len(cells) != len(header):
            raise ContentError(file, number, f"has {len(cells)} cells for {len(header)} columns")
        else:
            table.append(Row(file, number, {name: cell for name, cell in zip(header, cells) if name != "note"}))
    return table
