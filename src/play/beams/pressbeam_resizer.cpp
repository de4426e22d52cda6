/*
 * Shortens a beam by placing the top corners of the image between the stored bottom and top ones:
 * 0.25 leaves a quarter of the height. Bottom corners and colours reach the image only through
 * Revert.
 */
#include "play/beams/pressbeam_resizer.h"

namespace Program::View::Content::Ingame::Play::Unit {

void PressbeamResizer::SetProgress(float progress) {
    if (progress != progress_) UpdateBeam(progress);
}

void PressbeamResizer::UpdateBeam(float progress) {
    progress_ = Engine::Clamp01(progress);
    target->quad.LT.position = Engine::Lerp(LB.position, LT.position, progress_);
    target->quad.RT.position = Engine::Lerp(RB.position, RT.position, progress_);
    target->MarkMeshDirty();
}

void PressbeamResizer::Revert() {
    target->quad = {LT, RT, RB, LB};
    target->MarkMeshDirty();
}

}  // namespace Program::View::Content::Ingame::Play::Unit
