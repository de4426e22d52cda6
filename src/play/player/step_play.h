#pragma once

#include <vector>

#include "play/chart/game_sequencer.h"
#include "play/player/note.h"

namespace Program::View::Content::Ingame::Play {

/// All that the player keeps of one medley step. Whoever runs a step's notes holds on to it, since a listener may
/// close the play meanwhile.
struct GamePlayer::StepPlay {
    StepBundleData bundle;
    NextStepTiming timing;
    GameSequencer sequencer;
    std::vector<Note> notes;           ///< By note id; never resized once made.
    std::vector<Note*> notes4EventId;  ///< Null for an event that is no playable note.
};

}  // namespace Program::View::Content::Ingame::Play
