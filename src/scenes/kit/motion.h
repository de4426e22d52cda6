#pragma once

#include "platform/engine/graphics/group_alpha.h"
#include "scenes/kit/palette.h"

namespace Kit {

/// Where something comes from as it fades in.
struct Approach {
    float delay = 0;
    float seconds = 0.28f;
    Vec2 from{0, -14};  ///< An offset from its place. Leave it zero on a node that a layout group places.
    float scale = 1;
};

/// Eases its node in, in real time, whenever the node becomes active.
class Entrance : public Engine::Component {
public:
    // Set by the scene.
    Approach approach;
    Ref<Engine::GroupAlpha> group;

    /// Starts again; for what is shown without being activated.
    void Play();

protected:
    void WhenEnabled() override { Play(); }
    void WhenDisabled() override { Pose(1); }
    void EachFrame() override;

private:
    void Pose(float progress);

    float elapsed_ = 0;
    float progress_ = 1;
    Vec2 offset_{};  ///< Added to the node's place, which its owner may change meanwhile.
};

/// Gives the node an Entrance, which takes over its group alpha, and gives the node back.
Builder EaseIn(Builder node, Approach approach = {});
/// The same without movement.
Builder FadeIn(Builder node, float delay = 0);

}  // namespace Kit
