"""The one way to refuse a source."""

import json


class ContentError(Exception):
    """A fault in a source, printed as compilers print theirs. `row` is a line, or a record's number counted from 1."""

    def __init__(self, file, row, message):
        super().__init__(f"{file}:{row}: error: {message}" if row else f"{file}: error: {message}")


def read_json(file):
    try:
        return json.loads(file.read_text(encoding="utf-8"))
    except OSError as error:
        raise ContentError(file, None, error.strerror) from None
    except json.JSONDecodeError as error:
        raise ContentError(file, error.lineno, error.msg) from None
