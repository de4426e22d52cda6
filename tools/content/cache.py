"""Products of jobs, kept by key. Any number of builds may share one folder at the same time."""

import fcntl
import os
import tempfile


class Cache:
    def __init__(self, folder):
        self._folder = folder
        folder.mkdir(parents=True, exist_ok=True)

    def product_of(self, job):
        """The job's product, made now unless it is kept. Whoever comes second waits for the first."""
        entry = self._folder / job.key
        if not entry.exists():
            lock_file = entry.with_suffix(".lock")
            with open(lock_file, "w") as lock:
                fcntl.flock(lock, fcntl.LOCK_EX)
                if not entry.exists():
                    write_whole(entry, job.run())
            lock_file.unlink(missing_ok=True)
        return entry.read_bytes()


def write_whole(file, data):
    """Writes so that a reader sees the old file or the new one, never a part."""
    file.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(dir=file.parent, suffix=".part", delete=False) as temporary:
        temporary.write(data)
    os.chmod(temporary.name, 0o644)
    os.replace(temporary.name, file)
