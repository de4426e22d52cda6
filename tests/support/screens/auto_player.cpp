/*
 * Plays charts by pressing the driver's fingers or keys as a player would. Before a frame it first
 * lifts the fingers that are due, then goes through the steps that are playing and presses the
 * notes whose time the coming frame reaches. A style function may have a note skipped, struck late
 * or off its lane, let go early or played on a key; without one the default stroke is used.
 */
#include "support/screens/auto_player.h"

#include <limits>

#include "play/chart/game_sequencer.h"
#include "play/judging/game_touches.h"
#include "play/track/game_track.h"

namespace Testing {

using namespace Program::View::Content::Ingame::Play;

namespace {

// Earlier than any time in a chart. As a step's starting point it leaves no note out, and as a
// release time it is already due.
constexpr float LONG_AGO = std::numeric_limits<float>::lowest();

}  // namespace

AutoPlayer::Style AutoPlayer::MissingEvery(int count) {
    // With a count of 3 the notes 2, 5 and 8 are skipped, as ids start from 0 in this sum. The
    // count must not be 0.
    return [count](const GamePlayer::Note& note) { return Stroke{.skip = (note.noteId + 1) % count == 0}; };
}

AutoPlayer::AutoPlayer(Driver& driver, GamePlayer& player, Style style)
    : driver_(driver), player_(player), style_(std::move(style)) {
    fingers_.reserve(32);
    driver_.beforeFrame.Add({this, &AutoPlayer::BeforeFrame});
}

AutoPlayer::~AutoPlayer() {
    driver_.beforeFrame.Remove({this, &AutoPlayer::BeforeFrame});
    // Nothing stays pressed on the driver, which outlives this player.
    Lift([](const Finger&) { return true; });
}

Engine::Vec2 AutoPlayer::PointOf(const GamePlayer& player, float lane) {
    // The lane is counted in track widths from track 0 and may be a fraction, which is how a
    // stroke lands off its lane.
    const Engine::Vec2 offset(lane * player.track->OneTrackWidth(), 0);
    return player.touches->TrackPosToPixels(player.track->GetTrackInfo(0).Pos() + offset);
}

template <class Predicate>
void AutoPlayer::Lift(Predicate isDue) {
    std::erase_if(fingers_, [&](const Finger& finger) {
        if (!isDue(finger)) return false;

        finger.isKey ? driver_.KeyFingerUp(finger.id) : driver_.FingerUp(finger.id);
        return true;
    });
}

void AutoPlayer::BeforeFrame(std::chrono::nanoseconds length) {
    if (!player_ || !player_->IsPlaying()) {
        Lift([](const Finger&) { return true; });
        return;
    }

    // The coming frame is one length on, and is the nearest for what lies within half a length more.
    const float reach = 1.5f * std::chrono::duration<float>(length).count();
    // Lifting goes before pressing. Key fingers use the lane as their id, so a key must be up
    // before the same lane can be struck again in this frame. A finger whose step has gone or
    // stopped is lifted too.
    Lift([&](const Finger& finger) {
        const GameSequencer* sequencer = player_->GetGameSequencer(finger.step);
        return !sequencer || !sequencer->IsPlaying() || sequencer->Sec() + reach >= finger.until;
    });

    // Only newly added steps get the starting value; those already there keep how far they were
    // played.
    playedUpTo_.resize(player_->StepCount(), LONG_AGO);
    for (int step = 0; step < player_->StepCount(); ++step) {
        const GameSequencer& sequencer = *player_->GetGameSequencer(step);
        if (sequencer.IsPlaying()) PlayStep(step, sequencer.Sec() + reach);
    }
}

void AutoPlayer::PlayStep(int step, float horizon) {
    // Successive frames cover adjoining spans, open at the start and closed at the end, so a note
    // is not pressed twice. At 60 frames a second the reach is 0.025: from second 1.000 the span
    // ends at 1.025, and the next ends near 1.042, so a note due at 1.03 falls to the second.
    const float from = std::exchange(playedUpTo_[step], horizon);

    for (const GamePlayer::Note& note : player_->GetNotes(step)) {
        if (note.state != NoteState::Visibled) continue;

        const Stroke stroke = style_ ? style_(note) : Stroke{};
        const float due = note.touchSynced.time + stroke.late;
        if (!stroke.skip && from < due && due <= horizon) Press(note, stroke);
    }
}

void AutoPlayer::Press(const GamePlayer::Note& note, const Stroke& stroke) {
    const GamePlayer::Note::Timing& timing = note.touchSynced;
    // A held share of 0.5 on a note from 2.0 to 4.0 releases at 3.0. A short note gets a time long
    // past, so it is lifted before the next frame.
    const float until = note.IsLong() ? Engine::LerpUnclamped(timing.time, timing.timeEnd, stroke.held) : LONG_AGO;
    fingers_.push_back({stroke.onKey ? note.Lane() : nextFingerId_++, stroke.onKey, note.step, until});

    if (stroke.onKey) {
        driver_.KeyFingerDown(note.Lane());
    } else {
        driver_.FingerDown(fingers_.back().id, PointOf(*player_, static_cast<float>(note.Lane()) + stroke.offLanes));
    }
}

}  // namespace Testing
