#pragma once

#include "play/beams/pressbeam_resizer.h"

namespace Ext::Quelt3D::UI {
class UIAnim;
}

namespace Program::View::Content::Ingame::Play::Unit {

/// The light that fills a lane while it is pressed, and sinks away when it is let go.
class Pressbeam : public Ext::Quelt3D::UI::ManagedUIComponent {
public:
    enum class State { Out, In };

    // Set by the scene.
    Engine::Ref<PressbeamResizer::Poly> poly;
    Engine::Ref<PressbeamResizer> resizer;
    Engine::Ref<Ext::Quelt3D::UI::UIAnim> animOut;  ///< The release; its extra channel is the beam's length.

    /// False when it is in that state already.
    bool Play(State state);
    bool In() { return Play(State::In); }
    bool Out() { return Play(State::Out); }

    /// Out, at once.
    void Clear();

    State GetState() const { return state_; }

    /// Pressed, or still sinking.
    bool IsPlaying() const;

    /// Of the release; 1 when none runs.
    float Progress() const;

    const Engine::Ref<PressbeamResizer::Poly>& Poly() const { return poly; }
    const Engine::Ref<PressbeamResizer>& Resizer() const { return resizer; }

protected:
    void WhenStarted() override;

private:
    void FollowRelease(Ext::Quelt3D::UI::UIAnim& anim, int customId, float length);

    State state_ = State::Out;
};

}  // namespace Program::View::Content::Ingame::Play::Unit
