/*
 * Builds its list afresh at each opening and destroys it at each closing. Open puts a huge
 * transparent button under the list, fills the list with one row per option and then activates it.
 * A click on a row closes the list and selects that row's index, while a click on the blocker just
 * closes it.
 */
#include "platform/engine/controls/dropdown.h"

#include <algorithm>
#include <utility>

#include "platform/engine/controls/button.h"
#include "platform/engine/controls/scroll_view.h"
#include "platform/engine/graphics/canvas.h"
#include "platform/engine/graphics/image.h"
#include "platform/engine/scene/prefab.h"
#include "platform/engine/text/text.h"

namespace Engine {
namespace {

constexpr int LIST_SORTING_ORDER = 30000;
constexpr float BLOCKER_SIDE = 10000;  ///< Covers the screen from wherever the dropdown is.

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The rows of an open list carry indexes into the old options, so the list has to go first.
    Close();
    options_ = std::move(options);
    SetSelectedIndex(selectedIndex_);
}

void Dropdown::SetSelectedIndex(int index) {
    const int before = selectedIndex_;
    // Without options the inner minimum is -1 and the result 0, an index that ShowCaption must not
    // use. If three options shrink to two, index 2 becomes 1 and `changed` is raised.
    selectedIndex_ = std::max(0, std::min(index, static_cast<int>(options_.size()) - 1));
    ShowCaption();
    if (selectedIndex_ != before) changed(selectedIndex_);
}

void Dropdown::Open() {
    if (IsOpen() || !AcceptsInput()) return;

    AddBlocker();
    list_ = listPrefab->InstantiateInactive(GetNode());
    list_->Add<Canvas>().SetSortingOrder(LIST_SORTING_ORDER);

    RectTransform& content = *list_->Get<ScrollView>()->content;
    Node& rows = content.GetNode();
    // AddRow appends, so a first child must exist for option i to be child i + 1.
    if (rows.ChildCount() == 0) Node::Create("Heading", rows).GetRectTransform().SetHeight(0);

    float height = rows.Child(0).GetRectTransform().Size().y;
    // Each row starts where the last one ended: after a heading of 20, rows of 30 start at 20 and
    // 50, and two of them make the content 80 high.
    for (int i = 0; i < std::ssize(options_); ++i) height += AddRow(rows, i, height);
    content.SetHeight(height);

    RectTransform& list = list_->GetRectTransform();
    // The list shrinks to fit few rows but does not grow beyond the prefab's height.
    list.SetHeight(std::min(list.Size().y, height));
    list_->SetActive(true);
}

void Dropdown::Close() {
    // Both members are emptied before anything is torn down, so IsOpen is already false and a
    // nested Close finds nothing to do.
    for (const Ref<Node>& node : {std::exchange(list_, {}), std::exchange(blocker_, {})}) {
        if (!node) continue;

        node->SetActive(false);
        node->Destroy();
    }
}

void Dropdown::WhenClicked(const PointerEvent&) {
    Open();
}

void Dropdown::WhenEnabled() {
    Control::WhenEnabled();
    ShowCaption();
}

void Dropdown::WhenDisabled() {
    Control::WhenDisabled();
    Close();
}

void Dropdown::AddBlocker() {
    blocker_ = Builder::Build("Blocker", GetNode(), [this](Builder blocker) {
        blocker.Size(BLOCKER_SIDE, BLOCKER_SIDE).Add<Canvas>().SetSortingOrder(LIST_SORTING_ORDER - 1);
        blocker.Add<Image>().SetColor(Color::Clear());
        blocker.Add<Button>().clicked.Add({this, &Dropdown::Close});
    });
}

float Dropdown::AddRow(Node& content, int index, float top) {
    Node& row = *rowPrefab->Instantiate(content);
    row.SetName(options_[index]);
    Builder(row).FillX().Anchors({0, 1}, {1, 1}).Pivot(0.5f, 0.5f);
    const float height = row.GetRectTransform().Size().y;
    // The row hangs from the content's top edge by its middle, so a top of 20 and a height of 30
    // give -35.
    row.GetRectTransform().SetAnchoredPosition({0, -top - height / 2});

    row.GetInChildren<Text>()->SetText(options_[index]);
    if (const Ref<Node> mark = row.Find("Mark")) mark->SetActive(index == selectedIndex_);
    row.Get<Button>()->clicked.Add({this, [this, index] {
                                        Close();
                                        SetSelectedIndex(index);
                                    }});
    return height;
}

void Dropdown::ShowCaption() {
    if (caption) caption->SetText(options_.empty() ? std::string_view() : options_[selectedIndex_]);
}

}  // namespace Engine
