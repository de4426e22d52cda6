#pragma once

#include <vector>

#include "foundation/containers/cached_list.h"
#include "play/play_types.h"
#include "play/pools/line_end_pool.h"
#include "play/pools/line_pool.h"
#include "play/pools/note_pool.h"
#include "play/pools/pressbeam_fx_pool.h"
#include "play/track/track_info.h"
#include "toolkit/components/ui_cache.h"
#include "toolkit/pools/animated_image_pools.h"

namespace Ext::Quelt3D::UI {
class SoftMask;
class SpriteAnimation;
}  // namespace Ext::Quelt3D::UI

namespace Program::View::Content::Ingame::Play {

namespace Unit {
class Pressbeam;
}

/// The play field: the lanes with their presses, and everything that is drawn on them. The game player drives it.
/// Positions are lane coordinates, which start at the middle of the bottom edge.
class GameTrack : public Ext::Quelt3D::UI::ManagedUIComponent {
public:
    using TrackInfo = Play::TrackInfo;
    using Effect = Ext::Quelt3D::UI::Pool::UIAnimImageCache;
    using EffectPool = Ext::Quelt3D::UI::Pool::UIAnimImagePool;

    static constexpr int32_t CenterIndex = 5;

    // Set by the scene.
    Engine::Ref<Perspective2d::Perspective2dSettings> perspective2d;
    Engine::Ref<Ext::Quelt3D::Box2d> touchAreaBox;  ///< Outside it no touch lies on a lane.
    std::vector<TrackInfo> trackInfos;
    float oneTrackWidth = 1;

    Ext::Quelt3D::UI::UICache bar;                             ///< The judgement line,
    Engine::Ref<Ext::Quelt3D::UI::SpriteAnimation> barSprAni;  ///< its frames,
    Engine::Ref<Ext::Quelt3D::UI::UIAnim> barAnim;             ///< and their run after a miss.
    Ext::Quelt3D::UI::UICache barCache;                        ///< The line's glow,
    Engine::Ref<Ext::Quelt3D::UI::UIAnim> barEffect;           ///< and its flash after a hit.

    std::vector<Engine::Ref<Unit::Pressbeam>> pressbeams;
    Engine::Ref<Ext::Quelt3D::SharedStatus> blindStart;

    Engine::Ref<Pool::NotePool> noteRenderPool;
    Engine::Ref<Pool::LinePool> lineRenderPool;
    Engine::Ref<Pool::LineEndPool> lineEndRenderPool;
    Engine::Ref<Pool::PressbeamFxPool> pressbeamFxPool;
    Engine::Ref<EffectPool> hitPool, hitLongPool, guardPool;

    /// Clips the notes. Each position holds the mask's margins: x from the field's top, y from its bottom.
    Engine::Ref<Ext::Quelt3D::UI::SoftMask> softMask;
    Engine::Vec2 fadeOffPos, fadeInPos, fadeOutPos;
    float fadeOffSoftness = 0, fadeInSoftness = 0, fadeOutSoftness = 0;

    // Lanes. The touches of a frame set their presses between these two calls.
    void BeginUpdateTracks();
    void EndUpdateTracks();

    /// The lane under a point, or -1.
    int32_t PosToTrackIndex(Engine::Vec2 point) const;
    TrackInfo& GetTrackInfo(int32_t lane) { return trackInfos.at(lane); }

    /// Lets every lane go and hides the notes.
    void Clear();

    void OpenPerspective2d() { perspective2d->Open(); }
    const Engine::Ref<Perspective2d::Perspective2dSettings>& GetPerspective2d() const { return perspective2d; }
    float OneTrackWidth() const { return oneTrackWidth; }

    // Notes. An exhausted pool shows nothing, and hiding nothing does nothing.
    Engine::Ref<Pool::NoteCache> ShowNote(int32_t lane) { return noteRenderPool->ShowNoteCache(lane); }
    Engine::Ref<Pool::LineCache> ShowLine() { return lineRenderPool->ShowCache(false).As<Pool::LineCache>(); }
    Engine::Ref<Pool::LineEndCache> ShowLineEnd() { return lineEndRenderPool->ShowLineEndCache(); }
    void HideNote(const Engine::Ref<Pool::NoteCache>& sprite);
    void HideLine(const Engine::Ref<Pool::LineCache>& body);
    void HideLineEnd(const Engine::Ref<Pool::LineEndCache>& end);
    void HideAllNotes() { noteRenderPool->HideAllNoteCache(); }
    void HideAllLines() { lineRenderPool->HideAll(); }
    void HideAllLineEnds() { lineEndRenderPool->HideAll(); }
    void SetNoteTouchData(float touchScale, float touchSyncedDelta);

    const Engine::Ref<Pool::NotePool>& NoteRenderPool() const { return noteRenderPool; }
    const Engine::Ref<Pool::LinePool>& LineRenderPool() const { return lineRenderPool; }
    const Engine::Ref<Pool::LineEndPool>& LineEndRenderPool() const { return lineEndRenderPool; }
    int32_t NoteCapacity() const { return noteRenderPool->Count(); }

    NoteVisibleOption GetNoteVisibleOption() const { return noteVisibleOption_; }
    void SetNoteVisibleOption(NoteVisibleOption option);
    const Engine::Ref<Ext::Quelt3D::UI::SoftMask>& Mask() const { return softMask; }

    /// The marker that shows the first note coming when notes are not drawn.
    bool BlindStartVisible() const;
    void SetBlindStartVisible(bool visible);
    void SetBlindStartPos01(float progress);

    // Effects (game_track_effects.cpp). When a pool has none left, the oldest that shows is used again.
    void PlayHitEffect(int32_t lane);
    Engine::Ref<Effect> PlayLongHitEffect(int32_t lane);
    void StopLongHitEffect(const Engine::Ref<Effect>& effect);
    void UpdateHitEffects();
    void StopAllHitEffects();

    void PlayGuardEffect(int32_t lane);
    void UpdateGuardEffects();
    void StopAllGuardEffects();

    void PlayPressbeamFX(int32_t lane);
    void UpdatePressbeamFXs();
    void StopAllPressbeamFXs();

    void UpdatePressbeams();
    void HidePressbeams();

    void PlayBarSuccess();
    void PlayBarMiss();
    void StopBarAnimation();

private:
    /// The effects that show, oldest first.
    template <class Cache>
    using ShownList = Ext::Collection::AntiGC::CachedList<Engine::Ref<Cache>>;

    ShownList<Pool::PressbeamFxCache> visibledPressbeamFX_{100};
    ShownList<Effect> visibledCoolList_{100}, visibledCoolLongList_{100}, visibledGuardList_{10};
    NoteVisibleOption noteVisibleOption_ = NoteVisibleOption::None;
};

}  // namespace Program::View::Content::Ingame::Play
