#pragma once

#include <string>
#include <vector>

#include "platform/engine/animation/clip_player.h"
#include "toolkit/components/entry_at.h"
#include "toolkit/components/indexable_component.h"

namespace Ext::Quelt3D {

/// Loads one clip of a list as a player's default, rewound and not started.
class IndexedAnimation : public IndexableComponent {
public:
    // Set by the scene.
    Engine::Ref<Engine::ClipPlayer> anim;             ///< By default the node's own.
    std::vector<Engine::Shared<Engine::Clip>> clips;  ///< By default all the player's, in its order.

    /// Looks the clips' states up, once.
    void Setup();

    const Engine::Ref<Engine::ClipPlayer>& Anim() const { return anim; }
    const std::vector<Engine::Shared<Engine::Clip>>& Clips() const { return clips; }
    /// One for each clip; null for a missing one.
    const std::vector<Engine::Shared<Engine::ClipState>>& States();

    Engine::Shared<Engine::Clip> SelectedClip() const { return EntryAt(clips, index); }
    Engine::Shared<Engine::ClipState> SelectedState() { return EntryAt(States(), index); }

    int Count() const override { return CountOf(clips); }
    std::string ToString() const override;

protected:
    void WhenBuilt() override;
    void WhenCreated() override { Setup(); }
    void OnApply() override;

private:
    std::vector<Engine::Shared<Engine::ClipState>> states_;
    bool setup_ = false;
};

}  // namespace Ext::Quelt3D
