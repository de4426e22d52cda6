#include <limits>

#include "play/hud/game_ui.h"
#include "play/judging/game_touches.h"
#include "play/player/note.h"
#include "play/track/game_track.h"
#include "toolkit/engine/box2d.h"

namespace Program::View::Content::Ingame::Play {

using Engine::Vec2;
using Unit::TouchHandleEx;

namespace {

using Note = GamePlayer::Note;

/// Simulated fingers count down from here, far from the ids of real ones.
constexpr int32_t FIRST_SIMULATED_ID = -10000;

bool WantsAutoPress(const Note& note) {
    if (note.judge == Judgement::None) return note.touchSynced.progress >= 1;

    return note.IsLong() && note.judge != Judgement::Miss;
}

bool IsAimedAt(const Note& note, Vec2 point) {
    if (!note.renderObj) return false;
    if (note.renderObj->box->OverlapPointByLocal(point)) return true;

    return note.longInfo && note.longInfo->renderLine && note.longInfo->renderLine->box->OverlapPointByLocal(point);
}

}  // namespace

void GamePlayer::UpdateTouches() {
    if (isAutoPlay_) SimulatePresses();
    touches->UpdateTouches();

    bool pressesPause = false;
    for (const auto* node = touches->First(); node; node = node->Next()) {
        auto& touch = static_cast<TouchHandleEx&>(*node->value);
        touch.trackIndex = AimTouch(touch);

        if (touch.trackIndex >= 0) {
            track->GetTrackInfo(touch.trackIndex).SetPressState(touch, track->OneTrackWidth());
        } else if (touch.IsStarted() && ui->Pause()->OverlapPointByLocal(touch.graphicsPosition)) {
            pressesPause = true;
        }
    }

    // Only now, since a pause rolls the play back, and that clears the touches.
    if (pressesPause) OnClickPause();
}

void GamePlayer::SimulatePresses() {
    for (const Note* note : touchableNoteList_) {
        if (!WantsAutoPress(*note)) continue;

        const Vec2 point = touches->TrackPosToScreenPos(track->GetTrackInfo(note->Lane()).Pos());
        touches->PressSimulate(FIRST_SIMULATED_ID - note->noteId, point);
    }
}

/// The lane that the touch presses, or -1: that of the note which it keeps or finds, else the one under it.
int32_t GamePlayer::AimTouch(TouchHandleEx& touch) const {
    if (const Note* bound = GetNote(touch.step, touch.noteId); bound && KeepsNote(touch, *bound)) return bound->Lane();
    touch.Unbind();

    // A new finger aims at any note, a moving one only sweeps into chain notes.
    const Note* found =
        touch.IsStarted() || touch.IsMoved() ? PosToNote(touch.trackPosition, touch.IsMoved()) : nullptr;
    if (!found) return track->PosToTrackIndex(touch.trackPosition);

    touch.step = found->step;
    touch.noteId = found->noteId;
    return found->Lane();
}

bool GamePlayer::KeepsNote(const TouchHandleEx& touch, const Note& note) const {
    if (touch.IsHelded() || touch.IsEnded()) return true;
    if (!note.IsTouchable()) return false;
    if (!note.longInfo) return true;

    const float distance = glm::distance(touch.trackPosition, note.longInfo->boxCenter);
    return distance / touches->ManualResolution().x <= LongInputSafeDistance;
}

GamePlayer::Note* GamePlayer::PosToNote(Vec2 trackPos, bool isSlidableOnly) const {
    Note* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();

    for (Note* note : touchableNoteList_) {
        if ((isSlidableOnly && !note->isSlidable) || !IsAimedAt(*note, trackPos)) continue;

        const float distance = glm::distance(trackPos, note->renderObj->box->LocalCenter());
        if (distance < nearestDistance) {
            nearest = note;
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace Program::View::Content::Ingame::Play
