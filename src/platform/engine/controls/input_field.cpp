#include "platform/engine/controls/input_field.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/controls/track.h"
#include "platform/engine/graphics/image.h"
#include "platform/engine/input/input.h"
#include "platform/engine/scene/time.h"
#include "platform/engine/text/text.h"
#include "platform/runtime/utf8.h"

namespace Engine {
namespace {

constexpr float CARET_WIDTH = 2;
constexpr float BLINK_SECONDS = 1;

/// The one field that takes the keyboard.
Ref<InputField>& Edited() {
    static Ref<InputField> field;
    return field;
}

bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::string Printable(std::string_view text) {
    std::string printable = Utf8::Repair(text);
    std::erase_if(printable, [](unsigned char byte) { return byte < 0x20 || byte == 0x7F; });
    return printable;
}

}  // namespace

void InputField::SetText(std::string_view text) {
    std::string accepted = Printable(text);
    if (characterLimit > 0) accepted = Utf8::Truncate(accepted, characterLimit);

    // The caret keeps its distance from the end, so a listener that filters what was just typed does not move it.
    const size_t caret = accepted.size() - std::min(text_.size() - caret_, accepted.size());
    Store(std::move(accepted), caret);
}

void InputField::BeginEditing() {
    if (editing_ || !AcceptsInput()) return;
    if (Edited()) Edited()->EndEditing();

    Edited() = this;
    editing_ = true;
    Input::SetWantsText(true);
    MoveCaret(text_.size());
}

void InputField::EndEditing() {
    if (!editing_) return;

    Edited() = {};
    editing_ = false;
    Input::SetWantsText(false);
    if (caretGraphic_) caretGraphic_->SetEnabled(false);
    ShowText();
    editEnded(std::string(text_));
}

void InputField::WhenPressed(const PointerEvent& event) {
    Control::WhenPressed(event);
    if (!AcceptsInput()) return;

    const size_t pressed =
        label ? firstShown_ + label->IndexAt(Track::LocalPoint(label->GetRectTransform(), event.position))
              : text_.size();
    BeginEditing();
    MoveCaret(pressed);
}

void InputField::WhenPressedElsewhere() {
    Control::WhenPressedElsewhere();
    EndEditing();
}

void InputField::WhenEnabled() {
    Control::WhenEnabled();
    ShowText();
}

void InputField::WhenDisabled() {
    Control::WhenDisabled();
    EndEditing();
}

void InputField::EachFrame() {
    if (!Interactable()) return EndEditing();

    const Ref<InputField> self = this;
    for (const TextEdit& edit : Input::TextEdits()) {
        if (self && editing_) Apply(edit);
    }
    if (self && editing_ && label) ShowCaret();
}

void InputField::Apply(const TextEdit& edit) {
    switch (edit.kind) {
        case TextEdit::Kind::Insert: return Insert(edit.text);
        case TextEdit::Kind::Backspace: return Replace(Before(caret_), caret_, {});
        case TextEdit::Kind::Delete: return Replace(caret_, After(caret_), {});
        case TextEdit::Kind::Left: return MoveCaret(Before(caret_));
        case TextEdit::Kind::Right: return MoveCaret(After(caret_));
        case TextEdit::Kind::Home: return MoveCaret(0);
        case TextEdit::Kind::End: return MoveCaret(text_.size());
        case TextEdit::Kind::Submit: return EndEditing();
    }
}

void InputField::Insert(std::string_view typed) {
    std::string accepted = Printable(typed);
    if (characterLimit > 0) accepted = Utf8::Truncate(accepted, std::max(0, characterLimit - Utf8::Length(text_)));
    Replace(caret_, caret_, accepted);
}

void InputField::Replace(size_t from, size_t to, std::string_view inserted) {
    Store(std::string(text_).replace(from, to - from, inserted), from + inserted.size());
}

void InputField::Store(std::string text, size_t caret) {
    if (text == text_) return;

    text_ = text;
    MoveCaret(caret);
    changed(text);
}

void InputField::MoveCaret(size_t caret) {
    caret_ = std::min(caret, text_.size());
    while (ContinuesCharacter(text_[caret_])) --caret_;
    caretMovedAt_ = Time::UnscaledNow();
    ShowText();
}

size_t InputField::Before(size_t index) const {
    while (index > 0 && ContinuesCharacter(text_[--index])) {
    }
    return index;
}

size_t InputField::After(size_t index) const {
    while (index < text_.size() && ContinuesCharacter(text_[++index])) {
    }
    return index;
}

void InputField::ShowText() {
    if (placeholder) placeholder->SetEnabled(text_.empty());
    if (!label) return;

    label->SetMarkup(false);
    const auto fits = [&](size_t from, size_t to) {
        label->SetText(std::string_view(text_).substr(from, to - from));
        return label->PreferredWidth() <= label->GetRectTransform().Size().x;
    };

    firstShown_ = 0;
    while (editing_ && firstShown_ < caret_ && !fits(firstShown_, caret_)) firstShown_ = After(firstShown_);

    size_t end = text_.size();
    while (!fits(firstShown_, end) && end > firstShown_) end = Before(end);
}

void InputField::ShowCaret() {
    if (!caretGraphic_) caretGraphic_ = Node::Create("Caret", label->GetNode()).Add<Image>();

    const Rect place = label->CaretAt(caret_ - firstShown_);
    caretGraphic_->GetRectTransform().SetSizeDelta({CARET_WIDTH, place.Size().y});
    caretGraphic_->GetRectTransform().SetLocalPosition(Vec3(place.Centre(), 0));
    caretGraphic_->SetColor(label->GetColor());
    caretGraphic_->SetEnabled(std::fmod(Time::UnscaledNow() - caretMovedAt_, BLINK_SECONDS) < BLINK_SECONDS / 2);
}

}  // namespace Engine
