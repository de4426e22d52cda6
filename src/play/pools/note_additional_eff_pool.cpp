/*
 * Keeps an overlay matched to its note and picks its frame from the beat. SetPos reads the note's
 * place, scale and colour, so the note must be placed and tinted before its overlay in the same
 * frame.
 */
#include "play/pools/note_additional_eff_pool.h"

#include "platform/engine/graphics/image.h"
#include "platform/engine/scene/transform.h"
#include "platform/runtime/format.h"
#include "play/pools/note_pool.h"

namespace Program::View::Content::Ingame::Play::Pool {

std::string SpriteBundle::ToString() const {
    return Engine::Format("S:{0}, C:{1}, A:{2}", start, count, IsAvailable());
}

void NoteAdditionalEffCache::UpdateSprite(const SpriteBundle& bundle, float beat01) {
    // With start 8 and count 4, a beat01 of 0.6 gives 2.4, so frame 2 and sprite 10; a beat01 of 1
    // would give frame 4 and is held at 3.
    const int32_t frame = std::min(bundle.count - 1, Engine::ToInt(static_cast<float>(bundle.count) * beat01));
    SetSpriteIndex(bundle.start + frame);
}

void NoteAdditionalEffPool::SetPos(NoteAdditionalEffCache& overlay, Effect effect, float beat01,
                                   const NoteCache& note) const {
    if (!overlay.Image()) return;

    Engine::RectTransform& place = overlay.GetRectTransform();
    if (!IsAvailable(effect)) {
        place.SetLocalScale({});
        return;
    }

    const Engine::RectTransform& notePlace = note.GetRectTransform();
    // The note's scale already holds its depth: at 0.5, a scaleX of 1.2 makes 0.6.
    place.SetLocalScale(notePlace.LocalScale() * Engine::Vec3(special.scaleX, special.scaleY, 1));
    place.SetAnchoredPosition(notePlace.AnchoredPosition());
    overlay.UpdateSprite(special, beat01);
    overlay.graphic->SetColor(note.graphic->GetColor());
}

void NoteAdditionalEffPool::UpdateAtlas() {
    for (const auto overlay : *this) {
        if (overlay) overlay->SetSpriteIndex(0);
    }
}

}  // namespace Program::View::Content::Ingame::Play::Pool
