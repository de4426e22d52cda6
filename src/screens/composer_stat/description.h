#pragma once

#include "toolkit/components/managed_component.h"
#include "views/base/elements.h"
#include "views/widgets/widget_parts.h"

namespace Program::View::Content::ComposerStat {

/// A message of one or two parts that makes an entrance. Every element may be missing.
class Description : public Common::ManagedUIComponent {
public:
    // Set by the scene.
    Ref<Engine::Text> head, text;
    Ref<Engine::ClipPlayer> anim;
    Ref<Common::RectBox> rectBox;
    std::vector<Ref<Engine::SizeFitter>> contentSizeFitters;

    std::string Head() const { return Elements::TextOf(head); }
    void SetHead(std::string_view value) { Elements::SetText(head, value); }
    std::string Text() const { return Elements::TextOf(text); }
    void SetText(std::string_view value) { Elements::SetText(text, value); }

    /// Lays out the first `count` parts and hides the rest.
    void UpdateLayout(int count);
    /// Shows it: from the start of its clip, or else at the end.
    void PlayAnim(bool animate);
};

}  // namespace Program::View::Content::ComposerStat
