/*
 * Samples the perspective for the element's position and ties its size to depth: with a scale of
 * 1, depth 0.5 draws it at half size.
 */
#include "play/pools/lane_placement.h"

#include "platform/engine/scene/transform.h"

namespace Program::View::Content::Ingame::Play::Pool {

void PlaceOnLane(Engine::RectTransform& element, const Perspective2dSettings& lanes, int32_t lane, float depth,
                 float scale) {
    element.SetAnchoredPosition(lanes.Sample(lane, depth));
    element.SetLocalScale({depth * scale, depth * scale, 1});
}

}  // namespace Program::View::Content::Ingame::Play::Pool
