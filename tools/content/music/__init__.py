"""Everything that is heard: the pieces with their charts, the calibration plays and the effects."""

from . import effects, library


def contribute(plan):
    """Plans the sounds and the charts. Gives the Library, from which the sheets are made."""
    effects.contribute(plan)
    library.contribute_calibration(plan)
    return library.contribute_pieces(plan)
