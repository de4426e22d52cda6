#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/pools/graphic_pool.h"
#include "views/widgets/widget_parts.h"

namespace Ext::Quelt3D::UI {
class AlignedBox;
}

namespace Program::View::Content::Reward {

/// One line that pops up under a reward: the name of a bonus and what it adds. Every part may be missing.
class AdditionalComment : public Ext::Quelt3D::UI::ManagedUIComponent {
public:
    // Set by the scene.
    Ref<Engine::Text> head, text;
    Ref<Engine::ClipPlayer> anim;
    Ref<Ext::Quelt3D::UI::AlignedBox> rectBox;
    std::vector<Ref<Engine::SizeFitter>> contentSizeFitters;

    std::string Head() const;
    void SetHead(std::string_view value);
    std::string Text() const;
    void SetText(std::string_view value);

    void Play();
    /// Goes to the clip's end, and stays there unless it loops.
    void Skip();
    /// Seconds; 0 without a clip.
    float AnimPlaytime() const;

    void UpdateAlignment();
};

class AdditionalCommentCache : public Ext::Quelt3D::UI::Pool::_2DCache {
public:
    // Set by the scene.
    Ref<AdditionalComment> additionalComment;

    const Ref<AdditionalComment>& View() const { return additionalComment; }
    void Play() { additionalComment->Play(); }
};

class AdditionalCommentPool : public Ext::Quelt3D::PoolOf<Ext::Quelt3D::UI::Pool::_2DPool, AdditionalCommentCache> {};

}  // namespace Program::View::Content::Reward
