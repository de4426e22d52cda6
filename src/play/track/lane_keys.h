#pragma once

#include <vector>

#include "platform/engine/scene/component.h"

namespace Engine {
class Graphic;
}

namespace Program::View::Content::Ingame::Play {
class GameTrack;
}

namespace Program::View::Content::Ingame::Play::Unit {

class GameTouches;

/// The piano keys under the judgement line. Each lights up with its lane's beam, and while they are on screen the
/// eleven playing keys of the computer's keyboard come down on their lanes.
class LaneKeys : public Engine::Component {
public:
    // Set by the scene.
    Engine::Ref<GameTrack> track;
    Engine::Ref<GameTouches> touches;
    std::vector<Engine::Ref<Engine::Graphic>> lights;  ///< By lane.

protected:
    void LateEachFrame() override;
    void WhenDisabled() override;

private:
    void FollowBeams() const;
    void PlaceKeyFingers() const;
};

}  // namespace Program::View::Content::Ingame::Play::Unit
