#pragma once

#include <vector>

#include "screens/detail/game_item_view_data.h"
#include "views/base/elements.h"
#include "views/widgets/icon_label_button.h"

namespace Program::View::Content::PlayDetailPage {

/// An item that can be ticked for the next play, with the number held or its price. A click ticks nothing by itself.
class GameItemButton : public Common::IconLabelButton {
public:
    /// Also the index of the looks.
    enum class State { Unchecked, Checked, Unavailable };

    /// Added to an item's type for a member's look of it.
    static constexpr int VIP_LOOKS = 2;

    // Set by the scene.
    Ref<Common::RectBox> rectBox;  ///< Optional.
    std::vector<Ref<Engine::SizeFitter>> fitters;
    std::vector<Ref<Common::IndexableComponent>> indexableState;
    std::vector<Ref<Common::IndexableComponent>> itemLooks;  ///< The picture, its effect and the tick's colour.
    Ref<Engine::Text> unavailableText, itemName, optionText;
    Ref<Common::PurchaseLabel> purchaseLabel;
    Ref<SharedStatus> hasItemCheckStatus, checkStatus;  ///< The tick of a held item, and of one to be bought.

    /// Leaves the state as it is, unless the item is unavailable.
    void SetItem(const GameItemViewData::Item& item);

    State GetState() const { return state_; }
    /// While a held item is checked, it shows the number that will be left.
    void SetState(State state);
    bool IsChecked() const { return state_ == State::Checked; }
    void SetIsChecked(bool checked) { SetState(checked ? State::Checked : State::Unchecked); }
    /// Gives whether it is now checked.
    bool ToggleChecked();
    void SetUncheck() { SetState(State::Unchecked); }
    void SetUnavailable() { SetState(State::Unavailable); }

    // Neither redraws.
    bool HasItem() const { return hasItem_; }
    void SetHasItem(bool hasItem) { hasItem_ = hasItem; }
    bool IsVip() const { return isVip_; }
    void SetIsVip(bool isVip) { isVip_ = isVip; }

    void SetItemType(int type);
    void SetItemName(std::string_view value) { Elements::SetText(itemName, value); }
    void SetOptionText(std::string_view value) { Elements::SetText(optionText, value); }
    void SetUnavailableText(std::string_view value) { Elements::SetText(unavailableText, value); }

    void UpdateAlignment();
    void SetLayoutFitters() { Common::FitToContent(fitters); }

protected:
    void WhenEnabled() override { doLateUpdate_ = true; }
    void LateEachFrame() override;

private:
    State state_ = State::Unchecked;
    bool hasItem_ = false;
    bool isVip_ = false;
    Common::PurchaseLabel::Data cachedPurchaseData_;
    bool doLateUpdate_ = false;
};

/// The item buttons under their title.
class GameItemHolder : public Common::ManagedUIComponent {
public:
    // Set by the scene.
    Ref<Engine::Text> title;
    std::vector<Ref<GameItemButton>> buttons;

    void SetTitle(std::string_view text) { Elements::SetText(title, text); }
    int GetButtonCount() const { return static_cast<int>(buttons.size()); }
    /// None outside the buttons.
    Ref<GameItemButton> Item(int index) const { return Elements::At(buttons, index); }

    /// Null hides the whole holder.
    void SetItemButtons(const Shared<GameItemViewData>& viewData);
    /// Null hides the button.
    void SetItemButton(int index, const GameItemViewData::Item* item);
    void SetAllItemUnchecked();
};

}  // namespace Program::View::Content::PlayDetailPage
