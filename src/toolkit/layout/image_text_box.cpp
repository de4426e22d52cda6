#include "toolkit/layout/image_text_box.h"

#include <algorithm>

#include "platform/engine/graphics/graphic.h"
#include "platform/runtime/format.h"
#include "toolkit/engine/ui_extension.h"
#include "toolkit/sprites/sprites_component.h"

namespace Ext::Quelt3D::UI {

const ImageTextBox::Index ImageTextBox::Index::None{-2, -2};

std::string ImageTextBox::OverrideLayout::ToString() const {
    return Engine::Format("char:{0}, offset:({1:F1}, {2:F1}), addSpacing:{3}", character, offset.x, offset.y,
                          addSpacing);
}

void ImageTextBox::SetText(std::string_view text) {
    if (isFirst_ || text != keepText_) ForceText(std::string(text));
}

void ImageTextBox::ForceText(std::string text) {
    isFirst_ = false;
    ClearText();
    if (elems.empty() || text.empty()) return;

    for (const char ch : text) {
        if (!Append(ch)) break;
    }
    UpdateElements();
}

void ImageTextBox::ClearText() {
    indexBuffer_.Clear();
    edited_.clear();
    keepText_.clear();
    lastElemIndex_ = 0;
    ShowElems(ElementsCount(), false);
    width_ = 0;
}

bool ImageTextBox::Append(char ch, int index) {
    Index entry;
    if (ch != ' ' && IsValidChar(ch)) {
        if (lastElemIndex_ >= ElementsCount()) return false;
        entry = {FindIndex(ch), lastElemIndex_++};
    }

    const int position = std::clamp(index, 0, indexBuffer_.Count());
    edited_.insert(edited_.begin() + position, ch);
    indexBuffer_.Insert(position, entry);
    return true;
}

bool ImageTextBox::Remove(int index) {
    if (index < 0 || index >= std::min(Count(), indexBuffer_.Count())) return false;

    const int slot = indexBuffer_[index].elemIndex;
    edited_.erase(edited_.begin() + index);
    indexBuffer_.RemoveAt(index);
    if (slot >= 0) FreeSlot(slot);
    return true;
}

bool ImageTextBox::AddChar(char ch, int index) {
    const bool added = Append(ch, index);
    if (added) UpdateElements();
    return added;
}

int ImageTextBox::AddString(std::string_view str, int index) {
    const int start = std::clamp(index, 0, indexBuffer_.Count());
    int added = 0;
    for (const char ch : str) added += Append(ch, start + added);

    UpdateElements();
    return added;
}

bool ImageTextBox::RemoveChar(int index) {
    const bool removed = Remove(index);
    if (removed) UpdateElements();
    return removed;
}

int ImageTextBox::RemoveString(int index, int count) {
    const auto end = static_cast<int>(std::clamp<int64_t>(int64_t{index} + count, 0, Count()));
    int removed = 0;
    for (int i = end - 1; i >= std::max(index, 0); --i) removed += Remove(i);

    UpdateElements();
    return removed;
}

void ImageTextBox::UpdateElements() {
    keepText_ = edited_;
    width_ = 0;
    ShowElems(ElementsCount(), false);

    for (int i = Count() - 1; i >= 0; --i) {
        if (indexBuffer_[i].spriteIndex >= 0) PlaceGlyph(i);
        width_ += GetLengthAt(i);
        if (i > 0) width_ += GetSpacingAt(i);
    }
    UpdateAlignment();
}

int ImageTextBox::FindIndex(char ch) const {
    const size_t found = indexes.find(ch);
    return found == std::string::npos ? -1 : static_cast<int>(found);
}

const ImageTextBox::OverrideLayout* ImageTextBox::GetLayout(char character) const {
    const auto found = std::ranges::find(overrideLayouts, character, &OverrideLayout::character);
    return found == overrideLayouts.end() ? nullptr : &*found;
}

char ImageTextBox::GetChar(int index) const {
    const Index entry = GetIndexData(index);
    if (entry.IsNone()) return 0;
    return entry.spriteIndex >= 0 && entry.spriteIndex < std::ssize(indexes) ? indexes[entry.spriteIndex] : ' ';
}

ImageTextBox::Index ImageTextBox::GetIndexData(int index) const {
    return index >= 0 && index < indexBuffer_.Count() ? indexBuffer_[index] : Index::None;
}

float ImageTextBox::GetLengthAt(int index) const {
    const Index entry = GetIndexData(index);
    if (entry.IsNone()) return 0;
    return entry.spriteIndex < 0 ? spaceWidth : AlignedBox::GetLengthAt(entry.elemIndex);
}

float ImageTextBox::GetSpacingAt(int index) const {
    const char ch = GetChar(index);
    if (ch == 0) return 0;

    const OverrideLayout* special = ch == ' ' ? nullptr : GetLayout(ch);
    return special ? special->GetActualSpacing(spacing) : spacing;
}

void ImageTextBox::SetSprite(UICache& co, int spriteIndex) {
    const Engine::Ref<Engine::Graphic> graphic = co.Graphic();
    if (graphic && sprites && UIExtension::TrySetSprite(graphic, sprites->Item(spriteIndex))) graphic->UseNativeSize();
}

void ImageTextBox::PlaceGlyph(int index) {
    const Index entry = indexBuffer_[index];
    UICache& slot = *GetElement(entry.elemIndex);
    SetSprite(slot, entry.spriteIndex);

    // Placing the slot also brings it back into view.
    const OverrideLayout* special = GetLayout(GetChar(index));
    const Engine::Vec2 offset = special ? special->offset : Engine::Vec2(0);
    slot.CachedRectTransform()->SetAnchoredPosition({offset.x - width_, offset.y});
    if (!slot.IsVisibled()) slot.SetVisible(true);
}

void ImageTextBox::FreeSlot(int elemIndex) {
    for (int i = 0; i < indexBuffer_.Count(); ++i) {
        if (indexBuffer_[i].elemIndex > elemIndex) --indexBuffer_[i].elemIndex;
    }
    --lastElemIndex_;
}

}  // namespace Ext::Quelt3D::UI
