"""The command line: python3 -m content --assets assets --out build/release"""

import argparse
import os
import sys
from pathlib import Path

from . import icons, music, pictures, runner, sheets
from .cache import Cache
from .errors import ContentError
from .plan import Plan


def make_plan(assets, app_id):
    """Asks each module for its outputs. Whatever names a file's version comes after that file."""
    plan = Plan(assets)
    library = music.contribute(plan)
    pictures.contribute(plan)
    icons.contribute(plan, app_id)
    sheets.contribute(plan, library)
    return plan


def main():
    parser = argparse.ArgumentParser(prog="content", description="Builds the built-in files and the CDN tree.")
    parser.add_argument("--assets", type=Path, required=True, help="the folder of sources")
    parser.add_argument("--out", type=Path, required=True, help="the folder that gets cdn/, builtin/ and desktop/")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="how many jobs run at once")
    parser.add_argument("--app-id", required=True, help="the desktop's name for the game, such as org.example.Game")
    options = parser.parse_args()

    cache = Cache(Path(os.environ.get("VELMARTO_CONTENT_CACHE") or options.out.resolve().parent / "content-cache"))
    try:
        plan = make_plan(options.assets, options.app_id)
        written = runner.run(plan, options.out, cache, options.jobs)
    except ContentError as error:
        sys.exit(str(error))
    print(f"content: {len(plan.outputs)} files, {written} written")


if __name__ == "__main__":
    main()
