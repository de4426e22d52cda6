#pragma once

#include <optional>
#include <vector>

#include "views/widgets/common_button.h"

namespace Program::View::Common {

/// One tab of a BaseMenuNavigator.
class BaseContentsElement : public ManagedUIComponent {
public:
    // Set by the scene.
    Ref<CommonButton> button;

    const Ref<CommonButton>& Button() const { return button; }
    Engine::RectTransform& RTransform() const { return GetRectTransform(); }
};

/// The tabs of a BaseMenuNavigator, and which of them is selected.
class BaseMenuHolder : public ManagedUIComponent {
public:
    using Menus = std::vector<Ref<BaseContentsElement>>;

    // Set by the scene.
    Ref<RectBox> rectBox;
    Menus menuElements;

    void UpdateAlignment() { Realign(rectBox); }
    /// Whether the row aligns itself late in every frame.
    void SetAutoAlignment(bool value);

    int MenuCount() const { return static_cast<int>(menuElements.size()); }
    /// None outside the tabs.
    Ref<BaseContentsElement> Item(int index) const;
    /// Up to `count` tabs from `startIndex` on; nothing for a negative start.
    std::optional<Menus> GetMenuRange(int startIndex, int count) const;

    int SelectedIndex() const { return selectedIndex_; }
    void SetSelectedIndex(int index) { selectedIndex_ = index; }
    Ref<BaseContentsElement> SelectedMenu() const { return Item(selectedIndex_); }
    bool IsSelected(int index) const { return index >= 0 && index < MenuCount() && index == selectedIndex_; }

private:
    int selectedIndex_ = 0;
};

}  // namespace Program::View::Common
