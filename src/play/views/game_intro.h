#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/components/managed_component.h"
#include "toolkit/components/ui_cache.h"
#include "views/base/vocabulary.h"

namespace Ext::Quelt3D {
class IndexableComponent;
}

namespace Program::View::Common {
class ComposerInfo;
}

namespace Program::View::Content::Ingame::Play {

/// Announces a piece before its notes start. Nothing plays until a layout has been set.
class GameIntro : public Ext::Quelt3D::UI::ManagedUIComponent {
public:
    enum class Layout { Solo };

    // Set by the scene.
    std::vector<Ref<Ext::Quelt3D::IndexableComponent>> layoutComponents;
    Ref<Common::ComposerInfo> singleComposerInfo;
    Ext::Quelt3D::UI::UICache singleAnim;  ///< Clip 0 is for the first step, clip 1 for a change within a medley.

    const Ref<Common::ComposerInfo>& SingleComposerInfo() const { return singleComposerInfo; }

    Layout GetLayout() const { return layout_; }
    void SetLayout(Layout layout);

    /// False when there is no such clip.
    bool PlayAnimation(bool isFirst);
    bool IsPlaying() const;
    /// A disabled intro is frozen, and still counts as playing.
    bool Disabled() const;
    void SetDisabled(bool disabled);
    /// Jumps to the end of the clip.
    void ForceDoneAnimation();
    /// The length of a clip in seconds; 0 when there is none.
    float GetAnimTime(int32_t pair);

    /// Stops on the first frame of the first clip.
    void RewindAnimation();
    void Rewind() { RewindAnimation(); }
    /// Collects the clips ahead of their first use.
    void Clear();

private:
    Ref<Engine::ClipPlayer> SelectedPlayer() const;

    Layout layout_ = Layout::Solo;
    Ext::Quelt3D::UI::UICache* selectedAnim_ = nullptr;
};

}  // namespace Program::View::Content::Ingame::Play
