#pragma once

#include <vector>

#include "platform/engine/controls/button.h"
#include "platform/runtime/shared.h"

namespace Ext::Quelt3D::UI {

using GraphicList = std::vector<Engine::Ref<Engine::Graphic>>;

/// A button whose tint also goes to a list of followers.
class MultipleColorButton : public Engine::Button {
public:
    // Set by the scene, or by a linker, which shares its list. May be null.
    Engine::Shared<GraphicList> followersReference;

    const Engine::Shared<GraphicList>& FollowersRef() const { return followersReference; }
    void SetFollowersRef(Engine::Shared<GraphicList> followers) { followersReference = std::move(followers); }

    /// Drops a target graphic that is neither an image nor a shape. Without a target nothing is tinted.
    void Collect();

protected:
    void WhenCreated() override;
    void ShowState(Engine::ControlState state, bool instant) override;

    /// `duration` is in seconds, whatever the time scale.
    virtual void ColorTween(Engine::ControlState state, Engine::Color targetColor, float duration);
};

/// The same, with effect graphics that are deactivated while the button is disabled.
class MultipleColorFxButton : public MultipleColorButton {
public:
    // Set by the scene.
    bool disableWithFX = true;
    Engine::Shared<GraphicList> fxFollowerReference;

    const Engine::Shared<GraphicList>& FxFollowersRef() const { return fxFollowerReference; }
    void SetFxFollowersRef(Engine::Shared<GraphicList> followers) { fxFollowerReference = std::move(followers); }

protected:
    void ColorTween(Engine::ControlState state, Engine::Color targetColor, float duration) override;

private:
    void SetVisble(Engine::ControlState state);
};

}  // namespace Ext::Quelt3D::UI
