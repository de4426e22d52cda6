#pragma once

#include <string>
#include <string_view>

#include "platform/engine/controls/control.h"
#include "platform/engine/input/text_edit.h"
#include "platform/runtime/delegate.h"

namespace Engine {

class Text;

/// One line of text that the player edits. A press begins editing; Enter or a press elsewhere ends it.
class InputField : public Control {
public:
    // Set by the scene.
    Ref<Text> label;           ///< Shows the text, or the stretch of it around the caret that fits.
    Ref<Graphic> placeholder;  ///< Enabled while the text is empty.
    int characterLimit = 0;    ///< In UTF-16 units; 0 for none.

    Listeners<const std::string&> changed;  ///< Also raised, at once, by writes from code.
    Listeners<const std::string&> editEnded;

    const std::string& GetText() const { return text_; }
    /// Drops control characters and cuts the text to the limit.
    void SetText(std::string_view text);

    bool IsEditing() const { return editing_; }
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
    void Replace(size_t from, size_t to, std::string_view inserted);
    void Store(std::string text, size_t caret);
    void MoveCaret(size_t caret);
    size_t Before(size_t index) const;
    size_t After(size_t index) const;
    void ShowText();
    void ShowCaret();

    std::string text_;
    size_t caret_ = 0;  ///< A byte index, as is the next.
    size_t firstShown_ = 0;
    bool editing_ = false;
    float caretMovedAt_ = 0;
    Ref<Graphic> caretGraphic_;
};

}  // namespace Engine
