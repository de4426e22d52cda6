#pragma once

#include <string>

#include "toolkit/pools/image_pool.h"

namespace Program::View::Content::Ingame::Play::Pool {

class NoteCache;

/// The frames of an overlay in its pool's sprite list, and its size relative to the note.
struct SpriteBundle {
    int32_t start = 0, count = 0;
    float scaleX = 0, scaleY = 0;

    bool IsAvailable() const { return count > 0; }
    std::string ToString() const;
};

/// The overlay that marks a chain note or the head of a long note; both wear the same frames.
class NoteAdditionalEffCache : public Ext::Quelt3D::UI::Pool::ImageCache {
public:
    /// Shows the bundle's frame for that part of the beat: the last one from the end of the beat on.
    void UpdateSprite(const SpriteBundle& bundle, float beat01);
};

class NoteAdditionalEffPool : public Ext::Quelt3D::PoolOf<Ext::Quelt3D::UI::Pool::ImagePool, NoteAdditionalEffCache> {
public:
    using SpriteBundle = Play::Pool::SpriteBundle;
    enum class Effect { None, Special };

    // Set by the scene.
    SpriteBundle special;

    /// Lays the overlay on its note. Without an effect it stays in use, at no size.
    void SetPos(NoteAdditionalEffCache& overlay, Effect effect, float beat01, const NoteCache& note) const;

    const SpriteBundle& Special() const { return special; }
    void SetSpecial(SpriteBundle bundle) { special = bundle; }
    SpriteBundle GetBundle(Effect effect) const { return IsAvailable(effect) ? special : SpriteBundle{}; }
    static bool IsAvailable(Effect effect) { return effect == Effect::Special; }

    /// Puts the first sprite on every element.
    void UpdateAtlas();
};

}  // namespace Program::View::Content::Ingame::Play::Pool
