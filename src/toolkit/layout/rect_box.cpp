#include "toolkit/layout/rect_box.h"

#include <algorithm>

namespace Ext::Quelt3D::UI {

bool RectBox::GetElemState(int elemIndex) const {
    return IsAvailableElemIndex(elemIndex) && (elemIndex >= std::ssize(elemStates_) || elemStates_[elemIndex]);
}

void RectBox::SetElemStateRange(int elemIndex, int count, bool state) {
    if (!IsAvailableElemIndex(elemIndex)) return;

    if (elemStates_.size() < elems.size()) elemStates_.resize(elems.size(), true);
    std::fill_n(elemStates_.begin() + elemIndex, std::clamp(count, 0, ElementsCount() - elemIndex), state);
}

float RectBox::GetLengthAt(int index) const {
    const Engine::RectTransform& rect = *GetElement(index)->CachedRectTransform();
    const float length = rect.Size()[RowAxis()] * rect.LocalScale()[RowAxis()];
    return std::max(length, IsHorizontal() ? minUnitWidth : minUnitHeight);
}

void RectBox::UpdateAlignment() {
    const int count = Count();
    bool anyTookRoom = false;

    actualLength_ = 0;
    for (int step = 0; step < count; ++step) {
        const int index = IsForward() ? count - 1 - step : step;
        UpdateAlignmentAt(index);
        anyTookRoom |= GetElemState(index);
    }
    if (anyTookRoom) actualLength_ -= spacing;

    AlignedBox::UpdateAlignment();
}

void RectBox::UpdateAlignmentAt(int index) {
    if (!IsAvailableElemIndex(index)) return;

    UICache& element = *elems[index];
    element.SetVisible(GetElemState(index));
    if (!GetElemState(index)) return;

    PlaceOnAxis(*element.CachedRectTransform(), -actualLength_);
    actualLength_ += GetLengthAt(index) + spacing;
}

void RectBox::LateEachFrame() {
    if (autoAlignment) UpdateAlignment();
}

}  // namespace Ext::Quelt3D::UI
