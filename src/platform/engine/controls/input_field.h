#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/engine/controls/control.h"
#include "platform/engine/input/text_edit.h"
#include "platform/runtime/delegate.h"

namespace Engine {

class Text;

/// One line of text that the player edits. A press begins editing; Enter or a press elsewhere ends it.
///
/// While editing it takes the desktop's keys: the arrows, Home and End (with Shift to select), Backspace, Delete,
/// Ctrl+A, and Ctrl+C, X and V with the system's clipboard. Typing replaces the selection.
class InputField : public Control {
public:
    // Set by the scene.
    Ref<Text> label;           ///< Shows the text, or the stretch of it around the caret that fits.
    Ref<Graphic> placeholder;  ///< Enabled while the text is empty.
    int characterLimit = 0;    ///< In UTF-16 units; 0 for none.
    Color selectionColor{0.35f, 0.55f, 1.0f, 0.45f};  ///< Drawn behind the selected text.

    Listeners<const std::string&> changed;  ///< Also raised, at once, by writes from code.
    Listeners<const std::string&> editEnded;

    const std::string& GetText() const { return text_; }
    /// Drops control characters and cuts the text to the limit.
    void SetText(std::string_view text);

    bool IsEditing() const { return editing_; }
    /// The caret and the other end of the selection, as byte indices of the text; equal when nothing is selected.
    size_t Caret() const { return caret_; }
    size_t SelectionAnchor() const { return anchor_; }
    std::string_view SelectedText() const;
    void BeginEditing();
    void EndEditing();

    void WhenPressed(const PointerEvent& event) override;
    void WhenPressedElsewhere() override;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EachFrame() override;

private:
    void Apply(const TextEdit& edit);
    void Insert(std::string_view typed);
    /// Deletes the selection, or else the character on that side of the caret.
    void Erase(bool forward);
    void Step(bool forward, bool extend);
    void Replace(size_t from, size_t to, std::string_view inserted);
    void Store(std::string text, size_t caret);
    void MoveCaret(size_t caret, bool extend = false);
    size_t SelectionStart() const { return std::min(caret_, anchor_); }
    size_t SelectionEnd() const { return std::max(caret_, anchor_); }
    size_t Before(size_t index) const;
    size_t After(size_t index) const;
    void ShowText();
    void ShowCaret();
    void ShowSelection();

    std::string text_;
    size_t caret_ = 0;  ///< A byte index, as are the next three.
    size_t anchor_ = 0;
    size_t firstShown_ = 0;
    size_t endShown_ = 0;
    bool editing_ = false;
    float caretMovedAt_ = 0;
    Ref<Graphic> caretGraphic_;
    Ref<Graphic> selectionGraphic_;
};

}  // namespace Engine
