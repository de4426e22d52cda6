/*
 * Finds the row of the dropdown's selected option on the first frame update and scrolls the list
 * to it. SelectedRow yields nothing when there is no dropdown on the parent or no matching row,
 * and then the scroll position stays as it is.
 */
#include "toolkit/input/event_sensitive_scroll_rect.h"

#include "platform/engine/controls/dropdown.h"
#include "platform/engine/controls/scroll_view.h"
#include "platform/engine/scene/node.h"

namespace Ext::Quelt3D::UI {

using namespace Engine;

void EventSensitiveScrollRect::WhenCreated() {
    sr_ = GetNode().Get<ScrollView>();
}

void EventSensitiveScrollRect::EachFrame() {
    if (std::exchange(oneFrame_, true)) return;
    if (const Ref<RectTransform> row = SelectedRow()) Reveal(*row);
}

Ref<RectTransform> EventSensitiveScrollRect::SelectedRow() const {
    const Ref<Node> parent = GetNode().Parent();
    const Ref<Dropdown> dropdown = parent ? parent->Get<Dropdown>() : nullptr;
    if (!dropdown) return {};

    const int selected = dropdown->SelectedIndex();
    const Node& content = sr_->content->GetNode();
    // Child 0 of the content is passed over, so option 2 is child 3.
    if (selected < 0 || selected > std::ssize(dropdown->Options()) || selected + 1 >= content.ChildCount()) return {};
    return content.Child(selected + 1).GetRectTransform();
}

void EventSensitiveScrollRect::Reveal(const RectTransform& row) {
    const float total = sr_->content->Size().y;
    const float view = (sr_->viewport ? *sr_->viewport : GetRectTransform()).Size().y;
    // This also keeps the division by total - view below from dividing by zero.
    if (total <= view) return;

    // Heights count from the content's top, so all are negative.
    const float viewBottom = (total - view) * sr_->NormalizedPosition(Axis::Vertical) - total;
    const float middle = row.LocalPosition().y;
    const float rowTop = middle + row.Size().y / 2;
    const float rowBottom = middle - row.Size().y / 2;
    const float margin = row.Size().y * SCROLL_MARGIN;

    // The row goes next to the view's middle. With total 500, view 200 and the list at its top,
    // viewBottom is -200; a row 20 high at -350 has its bottom at -360, so newBottom is -360 - 6 -
    // 100 = -466 and the normalised position 34 / 300, about 0.11.
    float newBottom = 0;
    if (rowTop > viewBottom + view) {
        newBottom = rowTop + margin - view / 2;
    } else if (rowBottom < viewBottom || middle < -view / 2) {
        newBottom = rowBottom - margin - view / 2;
    } else {
        return;
    }
    // Near either end of the list the target would leave the scroll range, hence the clamp.
    sr_->SetNormalizedPosition({0, Clamp01((total + newBottom) / (total - view))});
}

}  // namespace Ext::Quelt3D::UI
