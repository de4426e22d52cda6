#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/runtime/shared.h"
#include "play/play_types.h"

namespace Brevant {
class Context;
}

namespace Program::View::Content::Ingame::Play {

/// The charts of one play, one to each medley step, and what their channels and properties mean. The caller keeps the
/// charts open for the whole play.
class GameContext {
public:
    using Chart = Engine::Shared<Brevant::Context>;

    /// Channel n carries the notes of lane n.
    static constexpr int32_t CHANNEL_NOTE_FIRST = 0;
    static constexpr int32_t CHANNEL_NOTE_LAST = 10;

    // Only the first event of these channels counts.
    static constexpr int32_t CHANNEL_ENDING = 11;
    static constexpr int32_t CHANNEL_SHORT_START = 20;
    static constexpr int32_t CHANNEL_SHORT_END = 21;
    static constexpr int32_t CHANNEL_MUSIC = 31;

    /// The properties of chain notes, which may be swept into.
    static constexpr int32_t PROPERTY_SLIDABLE = 99;
    static constexpr int32_t PROPERTY_SLIDABLE_SMOOTH = 98;

    /// The property under which a medley marker fades the music.
    static constexpr int32_t PROPERTY_FADEABLE = 0;

    /// A medley marker.
    struct ShortTiming {
        int32_t tick = 0, tickEnd = 0, duration = 0, property = 0;

        bool IsFadeable() const { return property == PROPERTY_FADEABLE; }
    };

    /// The ticks that frame one step, and its notes. A note's index among the playable ones is its note id.
    class StepInfo {
    public:
        StepInfo(int32_t step, int32_t stepCount, Chart context);

        int32_t Step() const { return step_; }
        const Chart& Context() const { return context_; }

        /// Where the step's clock starts and ends.
        int32_t StartTick() const { return startTick_; }
        int32_t EndTick() const { return endTick_; }

        /// Notes between these two, both included, are playable.
        int32_t EnabledTick() const { return enabledTick_; }
        int32_t DisabledTick() const { return disabledTick_; }

        /// The chart's length.
        int32_t TerminateTick() const { return terminateTick_; }

        /// The tick and the property of the music event.
        int32_t AudioTick() const { return audioTick_; }
        int32_t PatternProperty() const { return patternProperty_; }

        /// The fade-in and fade-out markers. A play of one step has none.
        const std::optional<ShortTiming>& ShortStart() const { return shortStart_; }
        const std::optional<ShortTiming>& ShortEnd() const { return shortEnd_; }

        int32_t IntroDuration() const { return enabledTick_ - startTick_; }
        int32_t OutroDuration() const { return endTick_ - disabledTick_; }
        bool Contains(int32_t tick, int32_t duration) const;

        // Event ids, of every note and of the playable ones. A look-up that finds none gives -1.
        const std::vector<int32_t>& Notes() const { return notes_; }
        int32_t NoteCount() const { return static_cast<int32_t>(notes_.size()); }
        int32_t NoteIndexToEventId(int32_t index) const;

        const std::vector<int32_t>& AvailableNotes() const { return availableNotes_; }
        int32_t AvailableNoteCount() const { return static_cast<int32_t>(availableNotes_.size()); }
        int32_t AvailableNoteIndexToEventId(int32_t index) const;
        int32_t FirstAvailableEventId() const { return AvailableNoteIndexToEventId(0); }
        int32_t LastAvailableEventId() const { return AvailableNoteIndexToEventId(AvailableNoteCount() - 1); }

    private:
        void CutAtMarkers(bool isFirst, bool isLast);
        void CollectNotes();

        int32_t step_;
        Chart context_;
        int32_t startTick_ = 0, enabledTick_ = 0, disabledTick_ = 0, endTick_ = 0, terminateTick_ = 0;
        int32_t audioTick_ = 0, patternProperty_ = 0;
        std::optional<ShortTiming> shortStart_, shortEnd_;
        std::vector<int32_t> notes_, availableNotes_;
    };

    static EventType GetEventType(const Chart& context, int32_t eventId);
    static bool IsNote(EventType type) { return type == EventType::BasicNote || type == EventType::LongNote; }
    static bool IsSlidable(int32_t property) { return property == PROPERTY_SLIDABLE || IsSmoothSlidable(property); }
    static bool IsSmoothSlidable(int32_t property) { return property == PROPERTY_SLIDABLE_SMOOTH; }

    /// Takes the charts in play order, in place of any earlier ones.
    void Open(const std::vector<Chart>& contexts);
    void Close() { stepInfos_.clear(); }

    int32_t StepCount() const { return static_cast<int32_t>(stepInfos_.size()); }
    int32_t StepLast() const { return StepCount() - 1; }

    /// Null outside the steps.
    Engine::Shared<const StepInfo> GetStepInfo(int32_t step) const;
    Engine::Shared<const StepInfo> FirstStepInfo() const { return GetStepInfo(0); }
    Engine::Shared<const StepInfo> LastStepInfo() const { return GetStepInfo(StepLast()); }

private:
    std::vector<Engine::Shared<const StepInfo>> stepInfos_;
};

}  // namespace Program::View::Content::Ingame::Play
