/*
 * Carries a note through its timing, its judgement and its state. Resync must come first: it turns
 * the event's seconds into times and ticks, once for music and once for touch, and Update then
 * measures them against the sequencer to get progress and depth. The checks for touch and
 * judgement read touchSynced alone. Visibled puts the note on the player's list, Disappear takes
 * it off and returns its drawn objects to the track, and Clear does that too before it resets the
 * note for another run.
 */
#include "play/player/note.h"

#include <cmath>

#include "audio/charts/context.h"
#include "platform/runtime/format.h"
#include "play/chart/game_sequencer.h"
#include "play/track/game_track.h"

namespace Program::View::Content::Ingame::Play {

using Note = GamePlayer::Note;

void Note::Timing::Resync(const Brevant::Context& context, const Brevant::API::Event& event, float offset) {
    time = static_cast<float>(event.time + offset);
    timeEnd = static_cast<float>(event.timeEnd + offset);
    // The ticks come from the shifted times, so that progress, which uses ticks, and deltaSec,
    // which uses seconds, follow the same offset.
    tick = Engine::ToInt(context.TimeToTick(time));
    tickEnd = Engine::ToInt(context.TimeToTick(timeEnd));
}

void Note::Timing::Update(const GameSequencer& sequencer, const Perspective2d::Perspective2dSettings& lanes) {
    // With a visible start at tick 1000 and a duration of 400, a note due at 1000 has progress 0,
    // one due at 800 has 0.5 and one due at 600 has 1.
    const auto progressOf = [&sequencer](int32_t dueTick) {
        return static_cast<float>((sequencer.NoteVisibleStartTickReal() - dueTick) / sequencer.NoteVisibleDuration());
    };

    progressRaw = progressOf(tick);
    // The raw value runs on past both ends; the depth is made from the clamped one.
    progress = Engine::Clamp(progressRaw, 0.0f, NoteDisappearRate);
    pos01 = lanes.ToAcceleration(progress);

    progressEndRaw = progressOf(tickEnd);
    progressEnd = Engine::Clamp(progressEndRaw, 0.0f, NoteDisappearRate);
    pos01End = lanes.ToAcceleration(progressEnd);

    // A note due at 10.0 gives 0.5 at second 9.5 and goes negative once it is late.
    deltaSec = time - sequencer.Sec();
}

void Note::LongInfo::Clear(GamePlayer& player) {
    // The reset alone would forget the effect without having the track stop it.
    StopHitEffect(player);
    *this = {};
}

void Note::LongInfo::StopHitEffect(GamePlayer& player) {
    player.track->StopLongHitEffect(std::exchange(repeatHitEffectObj, nullptr));
}

bool Note::LongInfo::UpdateLong(const GameSequencer& sequencer, const Timing& drawn) {
    // A head struck at progress 0.95 that has now run on to 1.15 has lost 0.2 of its body.
    erasedProgressRaw = drawn.progressRaw - progressCut;
    updated += sequencer.DeltaSec() / sequencer.LongRepeatDuration();
    if (updated < 1) return false;

    // The remainder is kept so that the rhythm does not drift: 0.95 plus 0.1 reports true and
    // leaves 0.05. A frame that spans several repeats still reports once.
    updated -= std::floor(updated);
    return true;
}

std::string Note::LongInfo::ToString() const {
    return Engine::Format("LONG_UPDATE:{0}, COOL:{1}", updated, static_cast<bool>(repeatHitEffectObj));
}

Note::Note(int32_t step, int32_t noteId, const Brevant::API::Event& raw, EventType type)
    : step(step),
      noteId(noteId),
      raw(raw),
      type(type),
      isSlidable(GameContext::IsSlidable(raw.property)),
      isSmooth(GameContext::IsSmoothSlidable(raw.property)) {
    if (IsLong()) longInfo = LongInfo{};
}

bool Note::IsAvalable() const {
    return judge != Judgement::Miss && touchSynced.pos01 > NoteAvailableRate;
}

bool Note::IsTouchable() const {
    if (IsEnded() || judgeDone || judge == Judgement::Miss) return false;

    // The head must have come down far enough while the tail has not yet gone too far, so a long
    // note stays touchable as its body passes.
    return touchSynced.pos01 > NoteTouchableRate && touchSynced.pos01End < NoteTouchableEndRate;
}

bool Note::IsMiss() const {
    return judge == Judgement::Miss || GetJudgeFormula(*this)->IsMiss(touchSynced.deltaSec);
}

Judgement Note::CheckJudgement(float trackPosRate) const {
    // A miss is final: no later touch can earn a better judgement.
    return judge == Judgement::Miss ? judge : GetJudgeFormula(*this)->GetJudgement(touchSynced.deltaSec, trackPosRate);
}

void Note::Resync(const Brevant::Context& context, float musicSync, float touchSync) {
    musicSynced.Resync(context, raw, musicSync);
    touchSynced.Resync(context, raw, touchSync);
}

void Note::Clear(GamePlayer& player) {
    // This goes first, because it leaves the state at Ended, which is overwritten below, and
    // because it returns the line and its end, which LongInfo::Clear would just drop.
    Disappear(player);
    if (longInfo) longInfo->Clear(player);

    state = NoteState::None;
    judge = Judgement::None;
    judgedDeltaSec = 0;
    judgeDone = false;
    musicSynced.Clear();
    touchSynced.Clear();
}

void Note::Visibled(GamePlayer& player) {
    state = NoteState::Visibled;
    player.visibledNoteList_.AddLast(this);
}

void Note::Disappear(GamePlayer& player) {
    // The list changes here, so a loop over it must allow for the note's removal.
    player.visibledNoteList_.Remove(this);
    // Each reference is emptied as it is handed over, so a second call has no object left to
    // return.
    player.track->HideNote(std::exchange(renderObj, nullptr));
    if (longInfo) {
        player.track->HideLine(std::exchange(longInfo->renderLine, nullptr));
        player.track->HideLineEnd(std::exchange(longInfo->renderEnd, nullptr));
        longInfo->StopHitEffect(player);
    }
    state = NoteState::Ended;
}

std::string Note::ToString() const {
    return Engine::Format(
        "NOTE:STEP:{0}, ID:{1}, EID:{2}, CH:{3}, TY:{4}, ST:{5}, T:{6}, S:{7}, P:{8}, J:{9}, JDS:{10}, JD:{11}, L:{12}",
        step, noteId, raw.eventId, Lane(), type, state, musicSynced.tick, musicSynced.time, musicSynced.progress, judge,
        judgedDeltaSec, judgeDone, longInfo ? longInfo->ToString() : "null");
}

}  // namespace Program::View::Content::Ingame::Play
