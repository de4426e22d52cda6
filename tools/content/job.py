"""A slow piece of work, and the name by which its product is cached."""

import hashlib
import inspect
import subprocess
from functools import cache
from pathlib import Path

from .errors import ContentError


class Job:
    """A deferred `make(*arguments) -> bytes`.

    The key covers the arguments (a Path by its content, anything else by its repr) and the code of `make`: its module
    and those of this tool that it imports from. So `make` takes all the data that it depends on as arguments.
    """

    def __init__(self, make, *arguments):
        self._make = make
        self._arguments = arguments

        parts = [_code_of(inspect.getmodule(make)), make.__name__.encode()]
        parts += [each.read_bytes() if isinstance(each, Path) else repr(each).encode() for each in arguments]
        self.key = hashlib.sha256(b"".join(hashlib.sha256(part).digest() for part in parts)).hexdigest()

    def run(self):
        return self._make(*self._arguments)


def version_of(content):
    """The N of an address's `?d=N` for bytes or a Job: a positive 31-bit number that changes with the content."""
    digest = content.key if isinstance(content, Job) else hashlib.sha256(content).hexdigest()
    return int(digest[:8], 16) % 999_999_999 + 1


def run_program(command, stdin=b""):
    """Runs a program and gives its standard output."""
    try:
        result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    except FileNotFoundError:
        raise ContentError(command[0], None, "not installed; run scripts/install-packages") from None

    if result.returncode != 0:
        raise ContentError(command[0], None, result.stderr.decode(errors="replace").strip())
    return result.stdout


@cache
def _code_of(module):
    used = {module} | {inspect.getmodule(value) for value in vars(module).values()}
    files = sorted(each.__file__ for each in used if each and each.__name__.startswith(f"{__package__}."))
    return b"".join(Path(file).read_bytes() for file in files)
