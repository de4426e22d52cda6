/*
 * Keeps an ordered list of elements and aligns the row they form inside a box by moving and
 * scaling a common base transform. UpdateAlignment measures the row, optionally resizes the box to
 * it, shrinks the base if best fit asks for that, and then shifts the base by the room left over.
 * Inserting or removing an element changes only the list, so the alignment has to be updated
 * separately.
 */
#include "toolkit/layout/aligned_box.h"

#include <algorithm>

#include "platform/engine/layout/layout.h"
#include "toolkit/components/hide_transform.h"

namespace Ext::Quelt3D::UI {

using Engine::RectTransform;
using Engine::Ref;
using Engine::Vec2;

Vec2 AlignedBox::Size() const {
    return GetNode().HasRectTransform() ? GetRectTransform().Size() : Vec2(0);
}

void AlignedBox::SetLength(float length) {
    if (!GetNode().HasRectTransform()) return;

    Vec2 size = Size();
    size[RowAxis()] = length;
    GetRectTransform().SetSize(size);
}

float AlignedBox::ActualLength() const {
    const int count = Count();
    // Leaves before the last line would ask for the spacing at index -1.
    if (count <= 0) return 0;

    float length = 0;
    for (int step = 0; step < count; ++step) length += ActualLengthOfElemnt(InOrder(step, count));
    return length - GetSpacingAt(count - 1);
}

float AlignedBox::GetLengthAt(int index) const {
    const Slot slot = GetElement(index);
    return IsAlive(slot) ? slot->CachedRectTransform()->Size()[RowAxis()] : 0;
}

void AlignedBox::UpdateAlignment() {
    if (align == ALIGN::Fixed) {
        UpdateBestFit();
        return;
    }

    const float rowLength = ActualLength();
    // Must precede the next line, which measures the room in the resized box.
    if (autoFit) SetLength(rowLength);
    const float freeRoom = Length() - rowLength * UpdateBestFit();

    // A row of 300 in a box of 500 leaves 200: LeftOrBottom shifts the base by -200, Center by
    // -100, and otherwise it stays at alignOffset.
    Vec2 position = alignOffset;
    if (align == ALIGN::LeftOrBottom) position[RowAxis()] -= freeRoom;
    if (align == ALIGN::Center) position[RowAxis()] -= freeRoom / 2;
    alignBase->SetAnchoredPosition(position);
}

void AlignedBox::UpdateAlignmentAndLayout(const Ref<AlignedBox>& box,
                                          std::span<const Ref<Engine::LayoutController>> layouts) {
    // The layouts run first so that the box measures their final sizes, with widths before heights
    // because a height can depend on the width.
    for (const auto& controller : layouts) {
        if (!controller) continue;
        controller->Arrange(Engine::Axis::Horizontal);
        controller->Arrange(Engine::Axis::Vertical);
    }
    if (box) box->UpdateAlignment();
}

// Only ever shrinks: a row of 400 in a length of 300 gets scale 0.75, a shorter row gets 1.
// Writing the 1 as well undoes an earlier shrink.
float AlignedBox::UpdateBestFit() {
    const bool shrinks = bestFit && Length() > 0 && Length() < ActualLength();
    const float scale = shrinks ? Length() / ActualLength() : 1;
    if (alignBase) alignBase->SetLocalScale({scale, scale, 1});
    return scale;
}

void AlignedBox::SetupPositions() {
    if (alignBase) {
        SetRightTopAnchor(*alignBase);
        alignBase->SetAnchoredPosition({0, 0});
        alignBase->SetSizeDelta({0, 0});
    }

    for (int step = 0; step < ElementsCount(); ++step) {
        RectTransform& rect = *elems[InOrder(step, ElementsCount())]->CachedRectTransform();
        SetRightTopAnchor(rect);
        PlaceOnAxis(rect, 0);
    }
}

// With both anchors at one point the rectangle does not stretch along the row, and its position
// there counts from that point. The other axis keeps its values.
void AlignedBox::SetAnchor(RectTransform& rect, float value) const {
    Vec2 pivot = rect.Pivot(), min = rect.AnchorMin(), max = rect.AnchorMax();
    pivot[RowAxis()] = min[RowAxis()] = max[RowAxis()] = value;
    rect.SetPivot(pivot);
    rect.SetAnchors(min, max);
}

int AlignedBox::FindElement(const Slot& elem) const {
    for (int i = 0; i < ElementsCount(); ++i) {
        if (elems[i].get() == elem.get()) return i;
    }
    return -1;
}

int AlignedBox::FindElement(const Engine::Node& gameObject) const {
    for (int i = 0; i < ElementsCount(); ++i) {
        if (IsAlive(elems[i]) && &elems[i]->Status()->GetNode() == &gameObject) return i;
    }
    return -1;
}

// Refuses an element that is already listed. The index is clamped: among three elements, 7 appends
// and -2 inserts at the front.
bool AlignedBox::InsertElement(int index, Slot elem) {
    if (ContainsElement(elem)) return false;

    elems.insert(elems.begin() + std::clamp(index, 0, ElementsCount()), std::move(elem));
    return true;
}

bool AlignedBox::RemoveElementAt(int index) {
    if (!IsAvailableElemIndex(index)) return false;

    elems.erase(elems.begin() + index);
    return true;
}

void AlignedBox::ShowElems(int count, bool value) {
    for (int step = 0; step < count; ++step) ShowElement(InOrder(step, count), value);
}

void AlignedBox::ShowElement(int index, bool value) {
    // Throws for an index outside the list, so the count given to ShowElems must not exceed the
    // number of elements.
    const Slot& slot = elems.at(index);
    if (!IsAlive(slot)) return;

    if (value) {
        QueltExtension::ShowTransformVer2(slot->CachedTransform());
    } else {
        QueltExtension::HideTransformVer2(slot->CachedTransform());
    }
}

void AlignedBox::WhenEnabled() {
    ShowElems(ElementsCount(), true);
    OnRebuild();
}

void AlignedBox::PlaceOnAxis(RectTransform& rect, float position) const {
    Vec2 anchored = rect.AnchoredPosition();
    anchored[RowAxis()] = position;
    rect.SetAnchoredPosition(anchored);
}

}  // namespace Ext::Quelt3D::UI
