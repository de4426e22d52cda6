"""The list of everything that a build writes."""

from pathlib import PurePosixPath

from .errors import ContentError
from .job import version_of

TREES = ("cdn", "builtin", "desktop")


class Plan:
    """Output paths and their contents. Modules fill it without doing anything slow; the runner carries it out."""

    def __init__(self, assets):
        self.assets = assets
        self.outputs = {}

    def add(self, path, content):
        """Plans `path` ("cdn/...", "builtin/..." or "desktop/...") to hold text, bytes or a Job's product. Gives its version."""
        parts = PurePosixPath(path).parts
        if parts[0] not in TREES or ".." in parts:
            raise ContentError(path, None, "lies outside " + " and ".join(TREES))
        if path in self.outputs:
            raise ContentError(path, None, "is made twice")

        self.outputs[path] = content.encode() if isinstance(content, str) else content
        return self.version(path)

    def version(self, path):
        """The version of an output that is already planned."""
        return version_of(self.outputs[path])
