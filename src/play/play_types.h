#pragma once

#include "play/judgement.h"

namespace Program::View::Content::Ingame::Play {

/// What a chart event means to a play. The two Short types are the markers of a medley.
enum class EventType { None = -1, BasicNote, LongNote, Music, Ending, ShortStart, ShortEnd };

enum class NoteState {
    None = -1,  ///< Not drawn yet.
    Visibled,   ///< Falling, and open to judgement.
    Used,       ///< Missed; or a long note that is being held or has been let go.
    Ended,
};

/// The part of their way on which notes are hidden.
enum class NoteVisibleOption { None, FadeIn, FadeOut, Blind };

/// The class of a chart, which chooses its icon and what a miss costs.
enum class SequencerType { Unknown = -1, A, B, C };

/// Which parts of the heads-up display a play shows.
enum class GameLayout { Basic, Tour, MasterTour, League, Sync };

namespace Unit {

/// One segment of the energy gauge.
struct EnergyRange {
    double dest = 0;  ///< The life at which the segment is full.
    float fill = 0;   ///< The segment's fill amount then.
};

}  // namespace Unit

}  // namespace Program::View::Content::Ingame::Play
