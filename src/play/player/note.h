#pragma once

#include <optional>
#include <string>

#include "native/brevant/records.h"
#include "play/player/game_player.h"

namespace Perspective2d {
class Perspective2dSettings;
}

namespace Program::View::Content::Ingame::Play {

namespace Pool {
class LineCache;
class LineEndCache;
class NoteCache;
}  // namespace Pool

/// One playable note, made when the play opens and used again after a rewind.
class GamePlayer::Note {
public:
    /// The note's place in time and on its lane, under one timing offset. A progress runs from 0 at the top of the lane
    /// to 1 on the judgement line; a position is the depth that the perspective makes of it.
    struct Timing {
        float time = 0, timeEnd = 0;
        int32_t tick = 0, tickEnd = 0;

        float progressRaw = 0, progress = 0, pos01 = 0;
        float progressEndRaw = 0, progressEnd = 0, pos01End = 0;
        float deltaSec = 0;  ///< Until the note is due.

        void Resync(const Brevant::Context& context, const Brevant::API::Event& event, float offset);
        void Update(const GameSequencer& sequencer, const Perspective2d::Perspective2dSettings& lanes);

        /// Keeps the times and ticks.
        void Clear() { *this = {time, timeEnd, tick, tickEnd}; }
    };

    /// What only a long note has.
    struct LongInfo {
        Engine::Vec2 boxCenter{-100, -100};  ///< Of the body's touch box.
        float updated = 0;                   ///< The share of the time until its judgement is shown again.
        Engine::Ref<Ext::Quelt3D::UI::Pool::UIAnimImageCache> repeatHitEffectObj;
        Engine::Ref<Pool::LineCache> renderLine;
        Engine::Ref<Pool::LineEndCache> renderEnd;
        float progressCut = 0;        ///< Where the head was struck: the body melts away there.
        float erasedProgressRaw = 0;  ///< How much of it has.

        void Clear(GamePlayer& player);
        void StopHitEffect(GamePlayer& player);

        /// The head has been struck.
        void UpdateLongFirst(const Timing& drawn) { progressCut = std::min(drawn.progress, 1.0f); }

        /// One more frame of holding. True when it is time to show the judgement again.
        bool UpdateLong(const GameSequencer& sequencer, const Timing& drawn);

        std::string ToString() const;
    };

    Note(int32_t step, int32_t noteId, const Brevant::API::Event& raw, EventType type);

    int32_t step, noteId;
    Brevant::API::Event raw;
    EventType type;
    bool isSlidable, isSmooth;

    NoteState state = NoteState::None;
    Judgement judge = Judgement::None;
    float judgedDeltaSec = 0;
    bool judgeDone = false;  ///< The judgement is final.

    Engine::Ref<Pool::NoteCache> renderObj;
    Timing musicSynced;  ///< For drawing.
    Timing touchSynced;  ///< For judging.
    std::optional<LongInfo> longInfo;

    int32_t Lane() const { return raw.channelId; }
    bool IsLong() const { return type == EventType::LongNote; }

    /// A long note between its head's judgement and its final one.
    bool IsHeld() const { return IsLong() && state == NoteState::Used && !judgeDone; }
    bool IsEnded() const { return state == NoteState::Ended; }

    /// Far enough down to be missed.
    bool IsAvalable() const;
    bool IsTouchable() const;
    bool IsMiss() const;

    /// What a touch would earn now, `trackPosRate` lane widths off the lane.
    Judgement CheckJudgement(float trackPosRate) const;

    void Resync(const Brevant::Context& context, float musicSync, float touchSync);

    // The changes of state.
    void Clear(GamePlayer& player);
    void Visibled(GamePlayer& player);
    void Use() { state = NoteState::Used; }
    void Disappear(GamePlayer& player);

    std::string ToString() const;
};

}  // namespace Program::View::Content::Ingame::Play
