#pragma once

#include <vector>

#include "toolkit/components/managed_component.h"

namespace Engine {
class ClipPlayer;
}

namespace Ext::Quelt3D {

/// Restarts a clip player, shows its element while it plays, and passes on the marks of its clips.
class AnimationController : public ManagedComponent {
public:
    // Set by the scene.
    Engine::Ref<Engine::ClipPlayer> anim;
    bool autoHide = false;      ///< The Show channel follows whether it plays.
    bool autoInactive = false;  ///< The Activate channel does.

    const Engine::Ref<Engine::ClipPlayer>& Animation() const { return anim; }
    void SetAnimation(Engine::Ref<Engine::ClipPlayer> player) { anim = player; }
    bool AutoHide() const { return autoHide; }
    void SetAutoHide(bool value) { autoHide = value; }
    bool AutoInactive() const { return autoInactive; }
    void SetAutoInactive(bool value) { autoInactive = value; }

    /// Activates the element and plays from the first frame.
    void ResetPlay();

    Engine::Listeners<>& EnabledListener() { return onEnabledListener_; }
    /// Called in every frame in which the player does not play.
    Engine::Listeners<>& CompleteListener() { return onCompleteListener_; }
    Engine::Listeners<int>& OnEventListener() { return onEventListener_; }

    // What the marks of a clip are bound to.
    void OnEvent(int value) { onEventListener_(value); }
    void OnEventAtIndex(int index) { GetEvent(index)(); }

    void AddEvent(Engine::Action callback) { eventList_.push_back(std::move(callback)); }
    /// Empty outside the list.
    Engine::Action GetEvent(int index) const;

protected:
    void WhenEnabled() override { onEnabledListener_(); }
    void EachFrame() override;

private:
    Engine::Listeners<> onEnabledListener_, onCompleteListener_;
    Engine::Listeners<int> onEventListener_;
    std::vector<Engine::Action> eventList_;
};

}  // namespace Ext::Quelt3D
