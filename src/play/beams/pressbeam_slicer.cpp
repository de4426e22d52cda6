/*
 * Lays out the beams from left to right, giving each resizer new corners and then the common
 * progress.
 */
#include "play/beams/pressbeam_slicer.h"

#include "play/beams/pressbeam_resizer.h"

namespace Program::View::Content::Ingame::Play::Unit {

void PressbeamSlicer::Apply() const {
    if (pressbeams.empty()) return;

    const auto count = static_cast<float>(pressbeams.size());
    const float width = (right - left) / count;
    // With an edge from 0 to 400, four beams and a ratio of 0.5, width is 100 and half is 75. The
    // centres run from 75 to 325, so the widened slices overlap without leaving the edge.
    const float half = (width + addSizeRatio * width) / 2;
    const Engine::Vec2 apex(left + (right - left) / 2, top);

    for (size_t i = 0; i < pressbeams.size(); ++i) {
        const float share = Engine::InverseLerp(0, count - 1, static_cast<float>(i));
        const float centre = Engine::Lerp(left + half, right - half, share);

        PressbeamResizer& beam = *pressbeams[i];
        beam.LT.position = beam.RT.position = apex;
        beam.LB.position = {centre - half, bottom};
        beam.RB.position = {centre + half, bottom};
        beam.Revert();
        beam.SetProgress(progress);
    }
}

}  // namespace Program::View::Content::Ingame::Play::Unit
