#pragma once

#include "play/pools/lane_placement.h"
#include "play/pools/note_additional_eff_pool.h"

namespace Ext::Quelt3D {
class Box2d;
namespace UI {
class UIAnim;
}
}  // namespace Ext::Quelt3D

namespace Program::View::Content::Ingame::Play::Pool {

/// The picture of a falling note.
class NoteCache : public Ext::Quelt3D::UI::Pool::ImageCache {
public:
    // Set by the scene.
    Engine::Ref<Ext::Quelt3D::Box2d> box;        ///< Where a touch aims at it.
    Engine::Ref<Ext::Quelt3D::UI::UIAnim> anim;  ///< Spans two beats.

    /// Attached while it is shown, unless the overlays have run out.
    Engine::Ref<NoteAdditionalEffCache> additionalEffObj;

    std::string ToString() const override;
};

/// The notes. Their sprite list holds the frames of one beat.
class NotePool : public Ext::Quelt3D::PoolOf<Ext::Quelt3D::UI::Pool::ImagePool, NoteCache>, public LanePlacement {
public:
    using Effect = NoteAdditionalEffPool::Effect;

    // Set by the scene.
    Engine::Vec2 touchSize;
    Engine::Ref<NoteAdditionalEffPool> additional;

    /// A note with its overlay; none when all are in use.
    Engine::Ref<NoteCache> ShowNoteCache(int32_t lane);

    /// False when that note was not in use.
    bool HideNoteCache(int32_t index);
    void HideAllNoteCache();

    /// Places a note at a depth, and poses it for that part of the beat and of the pair of beats.
    void SetPos(NoteCache& note, int32_t lane, float pos01, Effect effect, float beat01, float doubleBeat01,
                Engine::Color color) const;
    int32_t GetNoteSpriteIndex(float beat01) const;

    /// Gives every touch box the touch size, heightened by the touch scale.
    void UpdateBox();
    Engine::Vec2 TouchSize() const { return touchSize; }
    void SetTouchSize(Engine::Vec2 size) { touchSize = size; }
    float TouchScale() const { return touchScale_; }
    void SetTouchScale(float scale);

    /// The progress by which a note is judged later than it is drawn. Its touch box trails it by as much.
    float TouchSyncedDelta() const { return touchSyncedDelta_; }
    void SetTouchSyncedDelta(float delta) { touchSyncedDelta_ = delta; }

    const Engine::Ref<NoteAdditionalEffPool>& Additional() const { return additional; }

protected:
    void OnSetup() override { UpdateBox(); }

private:
    float touchScale_ = 1;
    float touchSyncedDelta_ = 0;
};

}  // namespace Program::View::Content::Ingame::Play::Pool
