/*
 * Works out a tint from the clock whenever it is asked for, so a fade needs no update per frame.
 */
#include "platform/engine/graphics/graphic_renderer.h"

#include "platform/engine/scene/time.h"

namespace Engine {

Color GraphicRenderer::Tint() const {
    return fadeSeconds_ > 0 ? Lerp(from_, to_, (Time::UnscaledNow() - fadeStart_) / fadeSeconds_) : to_;
}

void GraphicRenderer::FadeTint(Color target, float seconds) {
    // Read before the fields change, so that a fade begun midway starts from the colour now
    // showing.
    from_ = Tint();
    to_ = target;
    fadeStart_ = Time::UnscaledNow();
    fadeSeconds_ = seconds;
}

}  // namespace Engine
