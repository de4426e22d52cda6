/*
 * Places the cap within the pool's depth limits, poses its animation and tints it; Sample follows
 * SetNormalizedTime because it applies the time just set.
 */
#include "play/pools/line_end_pool.h"

#include "platform/engine/graphics/graphic.h"
#include "toolkit/animation/ui_anim.h"

namespace Program::View::Content::Ingame::Play::Pool {

void LineEndPool::SetPos(LineEndCache& end, int32_t lane, float pos01, float doubleBeat01, Engine::Color color) const {
    PlaceOnLane(end.GetRectTransform(), *perspective2d, lane, ClampDepth(pos01));
    end.anim->SetNormalizedTime(doubleBeat01);
    end.anim->Sample();
    end.graphic->SetColor(color);
}

}  // namespace Program::View::Content::Ingame::Play::Pool
