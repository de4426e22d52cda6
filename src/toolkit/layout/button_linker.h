#pragma once

#include "toolkit/components/managed_component.h"
#include "toolkit/layout/multiple_color_button.h"

namespace Ext::Quelt3D::UI {

/// Lends a list of followers to a button on another node, from its own creation to its destruction.
class ButtonLinker : public ManagedUIComponent {
public:
    // Set by the scene.
    Engine::Ref<Engine::Button> target;
    const Engine::Shared<GraphicList> followers = Engine::MakeShared<GraphicList>();

    const GraphicList& Followers() const { return *followers; }
    int Count() const { return static_cast<int>(followers->size()); }
    /// False outside the list.
    Engine::Ref<Engine::Graphic> Item(int index) const;
    void ResetFollowers(GraphicList graphics);

    /// This one only stores the target, which gets the lists at the next ApplyFollowers.
    virtual void ChangeTo(Engine::Ref<Engine::Button> newTarget) { target = newTarget; }
    virtual void ApplyFollowers() {}
    virtual void DisableFollowers() {}

protected:
    ButtonLinker() = default;

    void WhenCreated() override { ApplyFollowers(); }
    void WhenDestroyed() override { DisableFollowers(); }
};

class MultipleColorButtonLinker : public ButtonLinker {
public:
    /// Moves the followers from the old target to the new one.
    void ChangeTo(Engine::Ref<Engine::Button> newTarget) override;
    void ApplyFollowers() override;
    void DisableFollowers() override;
};

class MultipleColorFxButtonLinker : public ButtonLinker {
public:
    // Set by the scene.
    Engine::Shared<GraphicList> fxFollowers = Engine::MakeShared<GraphicList>();

    const Engine::Shared<GraphicList>& FxFollowers() const { return fxFollowers; }
    void SetFxFollowers(Engine::Shared<GraphicList> graphics) { fxFollowers = std::move(graphics); }

    void ApplyFollowers() override { Lend(followers, fxFollowers); }
    void DisableFollowers() override { Lend(nullptr, nullptr); }

private:
    void Lend(Engine::Shared<GraphicList> tinted, Engine::Shared<GraphicList> effects);
};

}  // namespace Ext::Quelt3D::UI
