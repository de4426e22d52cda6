#pragma once

#include <optional>
#include <vector>

#include "views/base/base_view.h"
#include "views/widgets/widget_parts.h"

namespace Engine {
class LayoutElement;
class LayoutGroup;
}  // namespace Engine

namespace Program::View::Common {

/// One page of a BasePageScroller.
class BasePageElement : public BaseView {
public:
    // Set by the scene.
    Ref<Engine::LayoutElement> layoutElem;  ///< Optional.

    void Refresh() { OnRefresh(); }
    void SetLayoutMinSize(Engine::Vec2 size);

protected:
    virtual void OnRefresh() {}
};

/// The pages of a BasePageScroller, and which of them is selected.
class BasePageHolder : public ManagedUIComponent {
public:
    // Set by the scene.
    Ref<RectBox> rectBox;                  ///< Optional.
    Ref<Engine::LayoutGroup> layoutGroup;  ///< Optional.
    std::vector<Ref<BasePageElement>> pages;
    int updateVisibleRange = 1;  ///< The pages that stay visible on either side of one; 0 or less hides none.

    const Ref<Engine::LayoutGroup>& LayoutGroup() const { return layoutGroup; }
    void UpdateAlignment() { Realign(rectBox); }

    int PageCount() const { return static_cast<int>(pages.size()); }
    /// None outside the pages.
    Ref<BasePageElement> Item(int index) const;

    int SelectedIndex() const { return selectedIndex_; }
    void SetSelectedIndex(int index) { selectedIndex_ = index; }
    Ref<BasePageElement> SelectedPage() const { return Item(selectedIndex_); }
    bool IsSelected(int index) const { return index == selectedIndex_; }

    /// Shows only the pages around that one, or around the selected one.
    void UpdateVisibleStates(std::optional<int> specificIndex = {});

private:
    int selectedIndex_ = 0;
};

}  // namespace Program::View::Common
