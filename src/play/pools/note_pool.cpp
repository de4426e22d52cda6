/*
 * Lends out drawn notes, each with an overlay from a second pool, and moves the two together.
 * ShowNoteCache takes the pair and offsets the touch box, SetPos then places, animates and tints
 * it, and the hide methods give both back, so that no overlay stays in use without its note. The
 * size of the boxes is handled apart from this, from touchSize and touchScale_.
 */
#include "play/pools/note_pool.h"

#include "platform/engine/graphics/graphic.h"
#include "platform/runtime/format.h"
#include "toolkit/animation/ui_anim.h"
#include "toolkit/engine/box2d.h"
#include "toolkit/sprites/sprites_component.h"

namespace Program::View::Content::Ingame::Play::Pool {

using Engine::Ref;

std::string NoteCache::ToString() const {
    return Engine::Format("{{{0}, Box:{1}}}", ImageCache::ToString(), box);
}

Ref<NoteCache> NotePool::ShowNoteCache(int32_t lane) {
    const Ref<NoteCache> note = ShowCache(false).As<NoteCache>();
    if (!note) return nullptr;

    // The note is shown even if no overlay is to be had, which is why later uses check for null.
    note->additionalEffObj = additional->ShowCache(false).As<NoteAdditionalEffCache>();

    const float touchDepth = perspective2d->ToAcceleration(1 - touchSyncedDelta_);
    // The box is shifted from the drawn note by the way between the judgement line and the touch
    // timing: a delta of 0.05 centres it by the depth of progress 0.95. The delta is read when the
    // note is shown.
    note->box->SetCenter({0, perspective2d->Sample(lane, touchDepth).y - perspective2d->Sample(lane, 1).y});
    return note;
}

bool NotePool::HideNoteCache(int32_t index) {
    const Ref<NoteCache> note = Item(index);
    if (!note || !HideCache(index)) return false;

    // The note lets go of its overlay first, so it does not keep one that may next serve another
    // note.
    if (const auto overlay = std::exchange(note->additionalEffObj, nullptr)) additional->HideCache(overlay->Index());
    return true;
}

void NotePool::HideAllNoteCache() {
    for (const auto note : *this) {
        if (note) note->additionalEffObj = nullptr;
    }
    HideAll();
    additional->HideAll();
}

void NotePool::SetPos(NoteCache& note, int32_t lane, float pos01, Effect effect, float beat01, float doubleBeat01,
                      Engine::Color color) const {
    PlaceOnLane(note.GetRectTransform(), *perspective2d, lane, ClampDepth(pos01));
    note.SetSpriteIndex(GetNoteSpriteIndex(beat01));
    note.graphic->SetColor(color);
    note.anim->SetNormalizedTime(doubleBeat01);
    note.anim->Sample();

    // This comes last, since the overlay copies the position, scale and colour set above.
    if (note.additionalEffObj) additional->SetPos(*note.additionalEffObj, effect, beat01, note);
}

int32_t NotePool::GetNoteSpriteIndex(float beat01) const {
    // With 8 sprites a beat01 of 0.8 gives 6.4 and so sprite 6; the end of the beat would give 8
    // and is held at the last.
    return std::min(sprites->Last(), Engine::ToInt(static_cast<float>(sprites->Count()) * beat01));
}

void NotePool::UpdateBox() {
    for (const auto note : *this) {
        // The scale makes a box taller but not wider: 100 by 80 at 1.5 becomes 100 by 120.
        if (note) note->box->SetSize({touchSize.x, touchSize.y * touchScale_});
    }
}

void NotePool::SetTouchScale(float scale) {
    touchScale_ = scale;
    UpdateBox();
}

}  // namespace Program::View::Content::Ingame::Play::Pool
