#pragma once

#include "platform/runtime/math.h"

namespace Engine {

/// What can change about a graphic's drawing without its mesh being rebuilt.
class GraphicRenderer {
public:
    /// A culled graphic is neither rebuilt, drawn nor hit. Its children are unaffected.
    bool IsCulled() const { return culled_; }
    void SetCulled(bool culled) { culled_ = culled; }

    /// The colour that multiplies the whole mesh at this moment; white at first.
    Color Tint() const;
    void SetTint(Color tint) { FadeTint(tint, 0); }
    /// Moves the tint to `target` over that many seconds, whatever the time scale.
    void FadeTint(Color target, float seconds);

private:
    bool culled_ = false;
    Color from_{1, 1, 1, 1}, to_{1, 1, 1, 1};
    float fadeStart_ = 0;
    float fadeSeconds_ = 0;
};

}  // namespace Engine
