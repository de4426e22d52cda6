#pragma once

#include <string>
#include <vector>

#include "toolkit/components/managed_component.h"
#include "views/base/elements.h"

namespace Program::View::Content::PlayDetailPage {

/// One of a list of texts, between two arrows that step round the list.
class OptionSelecter : public Ext::Quelt3D::UI::ManagedUIComponent {
public:
    // Set by the scene.
    Ref<Engine::Button> arrowL, arrowR;
    Ref<Engine::ClipPlayer> animArrowL, animArrowR;
    Ref<Engine::Text> value;

    // Set by the owner. It hears of every click, even one that changes nothing.
    Delegate<void(int index)> onClickArrawListener;

    int Count() const { return static_cast<int>(texts_.size()); }
    /// Empty outside the list.
    std::string GetText(int index) const;
    /// Shows at the next SetIndex.
    void SetTexts(std::vector<std::string> texts) { texts_ = std::move(texts); }

    /// -1 without texts.
    int Index() const { return loopIndex_; }
    /// Clamped to the texts.
    void SetIndex(int index);

    std::string Value() const { return Elements::TextOf(value); }
    void SetValue(std::string_view text) { Elements::SetText(value, text); }

    bool IsSeletable() const { return isSeletable_; }
    void SetIsSeletable(bool selectable);
    void SetAnimateArrows(bool animate);

    // Each gives the new index.
    int OnClickArrowL() { return Step(-1); }
    int OnClickArrowR() { return Step(1); }

protected:
    void WhenCreated() override;

private:
    int Step(int by);

    std::vector<std::string> texts_;
    int loopIndex_ = 0;
    bool isSeletable_ = true;
};

}  // namespace Program::View::Content::PlayDetailPage
