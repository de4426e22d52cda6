"""The game's icon, drawn from the title's emblem: one for the window, and the sizes of the desktop's icon theme."""

from .errors import ContentError
from .job import Job, run_program

SOURCE = "pictures/title/emblem.svg"
WINDOW_SIZE = 128
# The fixed sizes of the hicolor theme's apps folders that launchers and task bars look in; 48 is the one it demands.
THEME_SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)


def contribute(plan, app_id):
    """`app_id` names the icon as the desktop entry does."""
    file = plan.assets / SOURCE
    try:
        svg = file.read_bytes()
    except OSError as error:
        raise ContentError(file, None, error.strerror) from None

    plan.add("builtin/Pictures/window_icon.png", Job(_render, svg, WINDOW_SIZE))
    for size in THEME_SIZES:
        plan.add(f"desktop/icons/hicolor/{size}x{size}/apps/{app_id}.png", Job(_render, svg, size))
    plan.add(f"desktop/icons/hicolor/scalable/apps/{app_id}.svg", svg)


def _render(svg, size):
    return run_program(["rsvg-convert", "--width", size, "--height", size, "--keep-aspect-ratio"], stdin=svg)
