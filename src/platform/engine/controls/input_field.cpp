/*
 * Edits one line of UTF-8 text, with the caret and the selection's other end, the anchor, kept as
 * byte indexes. Each frame the field that is being edited applies the queued text edits, then
 * places the selection band and the caret. Changes to the text go through Store, which moves the
 * caret and then raises `changed`. ShowText picks the part that fits the label, and firstShown_
 * translates between indexes in the text and in the label.
 */
#include "platform/engine/controls/input_field.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/controls/track.h"
#include "platform/engine/graphics/image.h"
#include "platform/engine/input/clipboard.h"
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
    // Bytes of the form 10xxxxxx continue a character: in C3 A9 the first byte starts it and the
    // second continues it.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::string Printable(std::string_view text) {
    std::string printable = Utf8::Repair(text);
    // Line breaks and tabs go too. The bytes of a multi-byte character are all 0x80 or above, so
    // none is torn apart.
    std::erase_if(printable, [](unsigned char byte) { return byte < 0x20 || byte == 0x7F; });
    return printable;
}

}  // namespace

void InputField::SetText(std::string_view text) {
    std::string accepted = Printable(text);
    if (characterLimit > 0) accepted = Utf8::Truncate(accepted, characterLimit);
    // This also ends the recursion when a listener of `changed` writes back text that is already
    // accepted.
    if (accepted == text_) return;

    // The caret keeps its distance from the end, so a listener that filters what was just typed does not move it.
    const size_t caret = accepted.size() - std::min(text_.size() - caret_, accepted.size());
    // If "ab1c" with the caret at 3 is filtered to "abc", the one byte after the caret is kept and
    // the caret lands at 2.
    Store(std::move(accepted), caret);
}

std::string_view InputField::SelectedText() const {
    return std::string_view(text_).substr(SelectionStart(), SelectionEnd() - SelectionStart());
}

void InputField::BeginEditing() {
    if (editing_ || !AcceptsInput()) return;
    // The other field must finish first, since its EndEditing clears Edited and the wish for text
    // that are set below.
    if (Edited()) Edited()->EndEditing();

    Edited() = this;
    editing_ = true;
    Input::SetWantsText(true);
    MoveCaret(text_.size());
}

void InputField::EndEditing() {
    // Several paths lead here, such as a press elsewhere, disabling and Submit; this check makes
    // `editEnded` follow each edit once.
    if (!editing_) return;

    Edited() = {};
    editing_ = false;
    anchor_ = caret_;
    Input::SetWantsText(false);
    if (caretGraphic_) caretGraphic_->SetEnabled(false);
    if (selectionGraphic_) selectionGraphic_->SetEnabled(false);
    // With editing_ now false, this shows the text from its beginning again.
    ShowText();
    editEnded(std::string(text_));
}

void InputField::WhenPressed(const PointerEvent& event) {
    Control::WhenPressed(event);
    if (!AcceptsInput()) return;

    // Worked out before BeginEditing, which moves the caret to the end and may thereby change
    // firstShown_.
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

    // Listeners called by an edit may destroy the field or end the editing, so both are checked
    // before each edit and again before drawing. Edits left over after a Submit are dropped.
    const Ref<InputField> self = this;
    for (const TextEdit& edit : Input::TextEdits()) {
        if (self && editing_) Apply(edit);
    }
    if (self && editing_ && label) {
        ShowSelection();
        ShowCaret();
    }
}

void InputField::Apply(const TextEdit& edit) {
    switch (edit.kind) {
        case TextEdit::Kind::Insert: return Insert(edit.text);
        case TextEdit::Kind::Backspace: return Erase(false);
        case TextEdit::Kind::Delete: return Erase(true);
        case TextEdit::Kind::Left: return Step(false, edit.extend);
        case TextEdit::Kind::Right: return Step(true, edit.extend);
        case TextEdit::Kind::Home: return MoveCaret(0, edit.extend);
        case TextEdit::Kind::End: return MoveCaret(text_.size(), edit.extend);
        case TextEdit::Kind::SelectAll:
            MoveCaret(text_.size());
            // Set after MoveCaret, which would otherwise pull the anchor along to the caret.
            anchor_ = 0;
            return;
        case TextEdit::Kind::Copy:
            if (caret_ != anchor_) Clipboard::SetText(SelectedText());
            return;
        case TextEdit::Kind::Cut:
            if (caret_ == anchor_) return;
            Clipboard::SetText(SelectedText());
            // With a selection the direction makes no difference. The clipboard is filled first
            // because SelectedText is a view into text_.
            return Erase(true);
        case TextEdit::Kind::Paste: return Insert(Clipboard::Text());
        case TextEdit::Kind::Submit: return EndEditing();
    }
}

void InputField::Insert(std::string_view typed) {
    std::string accepted = Printable(typed);
    if (characterLimit > 0) {
        // The selection is about to be replaced, so its length counts as room: a limit of 10 with
        // 9 in use and 3 selected leaves 4. A text already over the limit can make this negative,
        // hence the 0 below.
        const int room = characterLimit - Utf8::Length(text_) + Utf8::Length(SelectedText());
        accepted = Utf8::Truncate(accepted, std::max(0, room));
    }
    // When nothing is accepted, the selection stays rather than being deleted.
    if (!accepted.empty()) Replace(SelectionStart(), SelectionEnd(), accepted);
}

void InputField::Erase(bool forward) {
    if (caret_ != anchor_) return Replace(SelectionStart(), SelectionEnd(), {});
    // At either end of the text the range is empty, so Store finds the same text and raises
    // nothing.
    forward ? Replace(caret_, After(caret_), {}) : Replace(Before(caret_), caret_, {});
}

/// Without Shift, an arrow first puts the caret at that end of the selection.
void InputField::Step(bool forward, bool extend) {
    if (caret_ != anchor_ && !extend) return MoveCaret(forward ? SelectionEnd() : SelectionStart());
    MoveCaret(forward ? After(caret_) : Before(caret_), extend);
}

void InputField::Replace(size_t from, size_t to, std::string_view inserted) {
    // Replacing bytes 1 to 3 of "hello" with "X" gives "hXlo" and puts the caret at 2, behind the
    // insertion.
    Store(std::string(text_).replace(from, to - from, inserted), from + inserted.size());
}

void InputField::Store(std::string text, size_t caret) {
    const bool same = text == text_;
    text_ = text;
    MoveCaret(caret);
    // Raised last, when text and caret agree, so a listener may call SetText. It is given the
    // local string, which such a call does not alter.
    if (!same) changed(text);
}

void InputField::MoveCaret(size_t caret, bool extend) {
    // An index inside a character moves back to its first byte. At the end of the text the
    // string's terminating null is read, which stops the loop.
    caret_ = std::min(caret, text_.size());
    while (ContinuesCharacter(text_[caret_])) --caret_;
    if (!extend) anchor_ = caret_;
    anchor_ = std::min(anchor_, text_.size());
    // Restarts the blinking, so the caret is visible right after it moves.
    caretMovedAt_ = Time::UnscaledNow();
    ShowText();
}

size_t InputField::Before(size_t index) const {
    // In "aéb", whose é takes bytes 1 and 2, going back from 3 passes 2 and stops at 1.
    while (index > 0 && ContinuesCharacter(text_[--index])) {
    }
    return index;
}

size_t InputField::After(size_t index) const {
    // From 1 in the same text this passes 2 and stops at 3. At the last character the terminating
    // null ends the loop.
    while (index < text_.size() && ContinuesCharacter(text_[++index])) {
    }
    return index;
}

void InputField::ShowText() {
    if (placeholder) placeholder->SetEnabled(text_.empty());
    if (!label) return;

    label->SetMarkup(false);
    // Measuring leaves the tried range in the label, so the last call made below also decides what
    // is shown.
    const auto fits = [&](size_t from, size_t to) {
        label->SetText(std::string_view(text_).substr(from, to - from));
        return label->PreferredWidth() <= label->GetRectTransform().Size().x;
    };

    firstShown_ = 0;
    while (editing_ && firstShown_ < caret_ && !fits(firstShown_, caret_)) firstShown_ = After(firstShown_);

    // The start has been moved up just far enough for the text before the caret to fit; now the
    // end is drawn in until the whole range does.
    endShown_ = text_.size();
    while (!fits(firstShown_, endShown_) && endShown_ > firstShown_) endShown_ = Before(endShown_);
}

void InputField::ShowCaret() {
    if (!caretGraphic_) caretGraphic_ = Node::Create("Caret", label->GetNode()).Add<Image>();

    // The label holds the text from firstShown_ on, so its indexes start there.
    const Rect place = label->CaretAt(caret_ - firstShown_);
    caretGraphic_->GetRectTransform().SetSizeDelta({CARET_WIDTH, place.Size().y});
    caretGraphic_->GetRectTransform().SetLocalPosition(Vec3(place.Centre(), 0));
    caretGraphic_->SetColor(label->GetColor());
    // Shown for the first half of each second since the last move: visible after 1.3 seconds,
    // hidden after 1.7.
    caretGraphic_->SetEnabled(std::fmod(Time::UnscaledNow() - caretMovedAt_, BLINK_SECONDS) < BLINK_SECONDS / 2);
}

/// A band behind the label, so the selected text stays as legible as the rest.
void InputField::ShowSelection() {
    // A selection of 2 to 9 with 4 to 8 shown gives 4 to 8. One wholly out of sight shrinks to
    // nothing and hides the band.
    const size_t from = std::clamp(SelectionStart(), firstShown_, endShown_);
    const size_t to = std::clamp(SelectionEnd(), firstShown_, endShown_);
    if (from == to) {
        if (selectionGraphic_) selectionGraphic_->SetEnabled(false);
        return;
    }

    if (!selectionGraphic_) {
        Node& band = Node::Create("Selection", label->GetNode().Parent());
        // Taking the label's place among its siblings puts the band before it, and so behind it.
        band.SetSiblingIndex(label->GetNode().SiblingIndex());
        selectionGraphic_ = band.Add<Image>();
    }

    const Transform& text = label->GetRectTransform();

    const Rect start = label->CaretAt(from - firstShown_);
    const Rect end = label->CaretAt(to - firstShown_);
    const Rect place = Rect::FromCorners({std::min(start.x, end.x), start.y}, {std::max(start.x, end.x), start.YMax()});
    RectTransform& band = selectionGraphic_->GetRectTransform();
    // As a sibling of the label, the band does not inherit its transform and has to take over
    // scale, position and rotation itself.
    band.SetSizeDelta(place.Size() * Vec2(text.LocalScale()));
    band.SetWorldPosition(text.ToWorld(Vec3(place.Centre(), 0)));
    band.SetLocalRotation(text.LocalRotation());
    selectionGraphic_->SetColor(selectionColor);
    selectionGraphic_->SetEnabled(true);
}

}  // namespace Engine
