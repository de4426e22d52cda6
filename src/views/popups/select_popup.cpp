/*
 * Builds a list of choices and tracks the one selected. OnBuild clears what an earlier use left,
 * then either adopts children already in the template or clones a prefab for each item, and
 * applies the initial selection last, when the item objects exist for the callbacks. Names,
 * objects and selection share one index. A click comes back through OnSelect, which reads that
 * index from the node's name, and SetupResult copies the selection into the result.
 */
#include "views/popups/select_popup.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "platform/engine/scene/prefab.h"
#include "toolkit/graphics/rect_culling.h"
#include "views/base/elements.h"

namespace Program::View::Pop {

std::string SelectPopup::Result::ToString() const {
    return Engine::Format("{{{0}, selectedIndex:{1}}}", Popup::Result::ToString(), selectedIdx);
}

void SelectPopup::SetSelectedIndex(int index) {
    if (index == selectedIndex_) return;

    const Shared<Params> p = GetParam<Params>();
    Deselect();
    // With 5 items, 9 becomes 4. With no items the minimum is -1, which is "none", so the empty
    // list needs no case of its own.
    selectedIndex_ = index < 0 ? -1 : std::min(index, ItemCount() - 1);
    if (p) p->selectCallback(*this, selectedIndex_, SelectedItemObject());
}

std::optional<std::string> SelectPopup::SelectedItem() const {
    if (selectedIndex_ < 0) return std::nullopt;
    return items_[selectedIndex_];
}

Ref<SharedStatus> SelectPopup::SelectedItemObject() const {
    return Elements::At(itemObjs_, selectedIndex_);
}

// Tells only the deselect callback. SetSelectedIndex(-1) tells the select callback as well.
void SelectPopup::Deselect() {
    if (selectedIndex_ < 0) return;

    if (const Shared<Params> p = GetParam<Params>()) p->deselectCallback(*this, selectedIndex_, SelectedItemObject());
    selectedIndex_ = -1;
}

void SelectPopup::OnSelect(const Ref<Engine::Node>& item) {
    const std::string& name = item->Name();
    int index = -1;
    // Parsing stops at the first character that is no digit, so "3.sword" gives 3. A name without
    // a leading number leaves -1, which clears the selection.
    std::from_chars(name.data(), name.data() + name.size(), index);
    SetSelectedIndex(index >= 0 && index < ItemCount() ? index : -1);
}

void SelectPopup::OnClickExtra(const Ref<Engine::Node>& clicked) {
    if (const Shared<Params> p = GetParam<Params>()) p->extraEventCallback(*this, clicked);
}

void SelectPopup::SetupResult(Popup::Result& ret) {
    NoticePopup::SetupResult(ret);
    // The cast relies on CreateResult; an override there must still return a type derived from
    // this Result.
    static_cast<Result&>(ret).selectedIdx = selectedIndex_;
}

void SelectPopup::OnBuild() {
    NoticePopup::OnBuild();
    const Shared<Params> p = GetParam<Params>();

    DropItems();
    items_ = p->items;
    // One slot for each item, so that indexes agree even where no object gets created; such slots
    // stay null.
    itemObjs_.resize(items_.size());
    if (p->useStatic) {
        AdoptStaticItems(*p);
    } else if (itemPrefab) {
        CreateItems(*p);
    }
    SetSelectedIndex(p->selectedIdx);
}

void SelectPopup::OnRelease() {
    DropItems();
}

void SelectPopup::AdoptStaticItems(const Params& p) {
    for (int index = 0; itemBase && index < itemBase->ChildCount(); ++index) {
        Engine::Node& child = itemBase->Child(index);
        // With 5 children and 3 items, children 3 and 4 are hidden. The others are switched on
        // again, as an earlier build with fewer items may have hidden them.
        child.SetActive(index < ItemCount());
        if (index >= ItemCount()) continue;

        itemObjs_[index] = SharedStatus::GetStatus(child);
        p.createItemCallback(*this, index, itemObjs_[index]);
    }
}

void SelectPopup::CreateItems(const Params& p) {
    const Layout* layout = p.useCustomLayout ? FindLayout() : nullptr;
    for (int index = 0; index < ItemCount(); ++index) {
        // The clone stays inactive until it has its name, scale, position and slot, so it never
        // becomes active half set up.
        const Ref<Engine::Node> clone = clones_.emplace_back(itemPrefab->InstantiateInactive(itemBase));
        clone->SetName(Engine::Format("{0}.{1}", index, items_[index]));
        clone->GetTransform().SetLocalScale(Engine::Vec3(1));
        // FindLayout accepts only a layout with as many positions as items, which keeps this index
        // in range. Without a match the grid takes over.
        clone->GetTransform().SetLocalPosition(layout ? layout->positions[index] : GridPosition(index));
        const Ref<SharedStatus> item = itemObjs_[index] = SharedStatus::GetStatus(clone);
        clone->SetActive(true);

        p.createItemCallback(*this, index, item);
        if (p.useScrollCulling && culler) culler->Add(item);
    }

    // The default height already covers the first row. 7 items in 3 columns end in row 2, so two
    // steps are added; an empty list adds none.
    const float gridGrowth = itemSize.y * static_cast<float>(RowOf(std::max(ItemCount() - 1, 0)));
    SetContentsHeight(ContentsDefaultHeight() + (layout ? layout->addHeight : gridGrowth));
}

const SelectPopup::Layout* SelectPopup::FindLayout() const {
    const auto fits = [this](const Layout& layout) { return layout.positions.size() == items_.size(); };
    const auto found = std::ranges::find_if(customLayouts, fits);
    return found == customLayouts.end() ? nullptr : &*found;
}

Engine::Vec3 SelectPopup::GridPosition(int index) const {
    const int row = RowOf(index);
    // In 3 columns, index 7 is row 2, column 1: one step right and two down from the start.
    const int column = index - row * itemColumnCount;
    return {itemStartPos + itemSize * Engine::Vec2(column, -row), 0};
}

/// The clones go too, since a recycled popup makes its own; the template's items stay fit for it.
void SelectPopup::DropItems() {
    // The culler lets go of the clones before they are destroyed.
    if (culler && !clones_.empty()) culler->Clear();
    for (const Ref<Engine::Node>& clone : std::exchange(clones_, {})) {
        if (clone) clone->DestroyNow();
    }
    items_.clear();
    itemObjs_.clear();
    // Set directly, so dropping the items does not call the deselect callback.
    selectedIndex_ = -1;
}

}  // namespace Program::View::Pop
