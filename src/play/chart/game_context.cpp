/*
 * Works out the ticks that frame each step of a play, and which of its notes can be played. Open
 * builds one StepInfo per chart. Its constructor takes the frame from the music and ending events,
 * lets CutAtMarkers narrow it in a medley, and only then calls CollectNotes, which tests notes
 * against the finished frame.
 */
#include "play/chart/game_context.h"

#include "audio/charts/context.h"

namespace Program::View::Content::Ingame::Play {

namespace {

std::optional<GameContext::ShortTiming> FindMarker(const Brevant::Context& chart, int32_t channel) {
    const Brevant::API::Event* event = chart.GetEventFromChannel(channel, 0);
    if (!event) return std::nullopt;

    return GameContext::ShortTiming{event->tick, event->tickEnd, event->duration, event->property};
}

// On an empty list LastAvailableEventId asks for index -1, which the lower bound turns into the
// answer for no event.
int32_t EventIdAt(const std::vector<int32_t>& eventIds, int32_t index) {
    return index >= 0 && index < std::ssize(eventIds) ? eventIds[index] : -1;
}

}  // namespace

// The chart's length is read from context_, not from the moved-from parameter; this works because
// context_ is declared before terminateTick_.
GameContext::StepInfo::StepInfo(int32_t step, int32_t stepCount, Chart context)
    : step_(step), context_(std::move(context)), terminateTick_(context_->TickLength()) {
    if (const Brevant::API::Event* music = context_->GetEventFromChannel(CHANNEL_MUSIC, 0)) {
        audioTick_ = music->tick;
        patternProperty_ = music->property;
    }
    // Without a music event the step starts at tick 0. Both ticks are equal here, so there is no
    // intro unless a marker sets them apart.
    startTick_ = enabledTick_ = audioTick_;

    const Brevant::API::Event* ending = context_->GetEventFromChannel(CHANNEL_ENDING, 0);
    disabledTick_ = endTick_ = ending ? ending->tick : terminateTick_;

    if (stepCount > 1) CutAtMarkers(step == 0, step == stepCount - 1);
    CollectNotes();
}

/// A medley is cut at its own two ends only by markers that fade the music.
void GameContext::StepInfo::CutAtMarkers(bool isFirst, bool isLast) {
    shortStart_ = FindMarker(*context_, CHANNEL_SHORT_START);
    // A marker from tick 960 to 1200 starts the clock at 960 and makes notes playable from 1200.
    // The end marker mirrors this: notes stop at its tick, the clock at its tickEnd. A marker that
    // does not cut is still kept in shortStart_ or shortEnd_.
    if (shortStart_ && (!isFirst || shortStart_->IsFadeable())) {
        startTick_ = shortStart_->tick;
        enabledTick_ = shortStart_->tickEnd;
    }

    shortEnd_ = FindMarker(*context_, CHANNEL_SHORT_END);
    if (shortEnd_ && (!isLast || shortEnd_->IsFadeable())) {
        disabledTick_ = shortEnd_->tick;
        endTick_ = shortEnd_->tickEnd;
    }
}

void GameContext::StepInfo::CollectNotes() {
    for (int32_t eventId = 0; eventId < context_->EventCount(); ++eventId) {
        if (!IsNote(GetEventType(context_, eventId))) continue;

        notes_.push_back(eventId);
        const Brevant::API::Event& event = *context_->GetEvent(eventId);
        if (Contains(event.tick, event.duration)) availableNotes_.push_back(eventId);
    }
}

bool GameContext::StepInfo::Contains(int32_t tick, int32_t duration) const {
    // A long note may outlast disabledTick_ but not the chart: with 1000 and 1200 as the limits, a
    // note at 1000 may last 200 ticks, not 201. The sum is taken in 64 bits so that it cannot
    // overflow.
    return enabledTick_ <= tick && tick <= disabledTick_ && int64_t{tick} + duration <= terminateTick_;
}

int32_t GameContext::StepInfo::NoteIndexToEventId(int32_t index) const {
    return EventIdAt(notes_, index);
}

int32_t GameContext::StepInfo::AvailableNoteIndexToEventId(int32_t index) const {
    return EventIdAt(availableNotes_, index);
}

EventType GameContext::GetEventType(const Chart& context, int32_t eventId) {
    const Brevant::API::Event* event = context->GetEvent(eventId);
    if (!event) return EventType::None;

    if (event->channelId >= CHANNEL_NOTE_FIRST && event->channelId <= CHANNEL_NOTE_LAST) {
        return event->duration != 0 ? EventType::LongNote : EventType::BasicNote;
    }
    switch (event->channelId) {
        case CHANNEL_ENDING: return EventType::Ending;
        case CHANNEL_SHORT_START: return EventType::ShortStart;
        case CHANNEL_SHORT_END: return EventType::ShortEnd;
        case CHANNEL_MUSIC: return EventType::Music;
        default: return EventType::None;
    }
}

void GameContext::Open(const std::vector<Chart>& contexts) {
    Close();

    const auto count = static_cast<int32_t>(contexts.size());
    for (int32_t step = 0; step < count; ++step) {
        stepInfos_.push_back(std::make_shared<const StepInfo>(step, count, contexts[step]));
    }
}

Engine::Shared<const GameContext::StepInfo> GameContext::GetStepInfo(int32_t step) const {
    return step >= 0 && step < StepCount() ? stepInfos_[step] : nullptr;
}

}  // namespace Program::View::Content::Ingame::Play
