#include "toolkit/layout/number_box.h"

#include <algorithm>

#include "platform/engine/graphics/graphic.h"
#include "toolkit/components/hide_transform.h"
#include "toolkit/engine/ui_extension.h"
#include "toolkit/sprites/sprites_component.h"

namespace Ext::Quelt3D::UI {
namespace {

uint32_t AllNines(int digits) {
    uint32_t value = 0;
    for (int i = 0; i < digits; ++i) value = value * 10 + 9;
    return value;
}

void SwitchVisible(UICache& element, bool visible) {
    if (element.IsVisibled() != visible) element.SetVisible(visible);
}

}  // namespace

void NumberBox::SetValue(uint32_t value) {
    if (isFirst_ || value != value_) ForceValue(value);
}

void NumberBox::ForceValue(uint32_t value) {
    const int slots = ElementsCount();
    const int digits = CalcDigitCount(value);

    isFirst_ = false;
    value_ = digits > slots ? AllNines(slots) : value;
    valueCount_ = std::min(digits, slots);
    zeroCount_ = std::clamp(fillZero, valueCount_, slots) - valueCount_;

    DrawDigits();
    ResetCommas();
    ResetSigns();
    UpdateAlignment();
}

int NumberBox::CalcDigitCount(uint32_t value) {
    int count = 1;
    for (; value >= 10; value /= 10) ++count;
    return count;
}

float NumberBox::ActualLength() const {
    const int count = Count();
    if (count <= 0) return 0;

    const int separators = commaVisibleTerm > 0 ? std::min((count - 1) / commaVisibleTerm, CommaCapacity()) : 0;
    float length = NumberWidth() * static_cast<float>(count) + spacing * static_cast<float>(count - 1);
    length += (CommaWidth() + commaSpacingBefore + commaSpacingAfter) * static_cast<float>(separators);
    if (IsAlive(SelectedSignObject())) length += SignWidth() + signPadding;
    return length;
}

void NumberBox::ResetCommas() {
    for (int i = 0; i < CommaCapacity(); ++i) {
        if (IsAlive(commas[i])) SwitchVisible(*commas[i], commaVisibleTerm * (i + 1) < Count());
    }
}

void NumberBox::ResetSigns() {
    const Slot selected = SelectedSignObject();
    for (const Slot& sign : signs) {
        if (IsAlive(sign)) SwitchVisible(*sign, sign.get() == selected.get());
    }

    const int neighbour = signReversePosition ? 0 : Count() - 1;
    if (!IsAlive(selected) || !IsAlive(GetElement(neighbour))) return;

    const float x = DigitX(neighbour) + (signReversePosition ? signPadding : -signPadding - NumberWidth());
    Engine::RectTransform& rect = *selected->CachedRectTransform();
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

void NumberBox::SetSprite(UICache& co, int number) {
    const Engine::Ref<Engine::Graphic> graphic = co.Graphic();
    if (!graphic || !sprites) return;

    UIExtension::TrySetSprite(graphic, sprites->Item(number));
    if (autoNativeSize) graphic->UseNativeSize();
}

float NumberBox::WidthOf(const Slot& slot) {
    return IsAlive(slot) ? slot->CachedRectTransform()->Size().x : 0;
}

void NumberBox::DrawDigits() {
    uint32_t rest = value_;
    for (int i = 0; i < ElementsCount(); ++i, rest /= 10) {
        const bool drawn = i < Count();
        SwitchVisible(*elems[i], drawn);
        if (drawn) SetSprite(*elems[i], static_cast<int>(rest % 10));
    }
}

float NumberBox::DigitX(int index) {
    const Engine::Ref<Engine::RectTransform> rect = elems[index]->CachedRectTransform();
    const bool wasInView = !QueltExtension::IsHideTransformVer2(rect);

    ShowElement(index, true);
    const float x = rect->AnchoredPosition().x;
    ShowElement(index, wasInView);
    return x;
}

}  // namespace Ext::Quelt3D::UI
