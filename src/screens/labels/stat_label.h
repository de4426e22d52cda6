#pragma once

#include <string>
#include <string_view>

#include "toolkit/components/managed_component.h"
#include "views/widgets/widget_parts.h"

namespace Program::View::Common {

/// A stat as a number, or as the word that says it is at its highest.
class StatLabel : public ManagedUIComponent {
public:
    // Set by the scene.
    Ref<Engine::Text> text;
    Ref<SharedStatus> textStatus;
    Ref<SharedStatus> icon;
    // These may be missing.
    Ref<Engine::Text> maxStatText;
    Ref<SharedStatus> maxStatStatus;
    Ref<Engine::ClipPlayer> statUpAnim;
    Ref<SharedStatus> fx;

    std::string Text() const;
    void SetText(std::string_view value);
    /// Shows the word in place of the number. An empty one changes nothing.
    void SetMaxLabelText(std::string_view value);

    void PlayAnimOnStatUp();
    void SetFx(bool shown);
    void SetVisibleIcon(bool visible);
};

/// One that also tells by how much the stat rose, and can hold its next text back.
class LargeStatLabel : public StatLabel {
public:
    // Set by the scene.
    Ref<Engine::Text> statUp;

    std::string StatUp() const;
    void SetStatUp(std::string_view value);

    void SetTextHolder(std::string value) { textHolder_ = std::move(value); }
    void TextRelease() { SetText(textHolder_); }

private:
    std::string textHolder_;
};

}  // namespace Program::View::Common
