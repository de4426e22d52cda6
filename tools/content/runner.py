"""Carries out a plan."""

from concurrent.futures import ThreadPoolExecutor

from .cache import write_whole
from .job import Job
from .plan import TREES


def run(plan, out, cache, workers):
    """Makes the trees below `out` hold the plan's outputs and nothing else. Gives the number of files written."""

    def update(path):
        content = plan.outputs[path]
        data = cache.product_of(content) if isinstance(content, Job) else content

        file = out / path
        if file.is_file() and file.read_bytes() == data:
            return False
        write_whole(file, data)
        return True

    # Threads suffice: jobs spend their time in other programs and in numpy.
    with ThreadPoolExecutor(workers) as pool:
        written = sum(pool.map(update, plan.outputs))

    _remove_strays(plan, out)
    return written


def _remove_strays(plan, out):
    for tree in TREES:
        for file in list((out / tree).rglob("*")):
            if file.is_file() and file.relative_to(out).as_posix() not in plan.outputs:
                file.unlink()
