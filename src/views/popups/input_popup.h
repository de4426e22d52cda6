#pragma once

#include <optional>

#include "views/popups/notice_popup.h"

namespace Engine {
class InputField;
}

namespace Program::View::Pop {

/// A notice with text fields, and extra labels for what is wrong with them. The fields are emptied before the result is
/// delivered: owners take the texts from their callbacks.
class InputPopup : public NoticePopup {
public:
    using ValidCheckCallback = Delegate<bool(InputPopup&)>;
    using TextCallback = Delegate<void(InputPopup&, const std::string&)>;

    struct DefaultInput {
        std::string text;
        std::optional<std::string> placeHolder;  ///< None keeps the template's.
    };

    struct Params : NoticePopup::Params {
        bool isAutoDisableIfEmpty = false;  ///< OK is enabled only while every field holds text.

        // By field.
        std::vector<DefaultInput> defaultInputValues;
        std::vector<TextCallback> endEditCallback, updateCallback;

        std::optional<std::vector<std::string>> extraLabelValues;  ///< None hides the whole group.
        ValidCheckCallback customBtnOkStateCallback;               ///< After every change: whether OK is enabled.
        ValidCheckCallback tryConfirmCallback;                     ///< When OK is clicked: false keeps the popup open.
    };

    // Set by the scene.
    Ref<Engine::Node> inputBase;
    std::vector<Ref<Engine::InputField>> input;
    Ref<Engine::Node> extraLabelBase;
    std::vector<Ref<Engine::Text>> extraLabels;

    Ref<Engine::InputField> Input() const { return GetInputField(0); }
    Ref<Engine::InputField> GetInputField(int idx) const;
    int InputCount() const { return static_cast<int>(input.size()); }
    std::string InputValue() const { return GetInputString(0); }
    void SetInputValue(std::string_view text) { SetInputString(0, text); }
    std::string GetInputString(int idx) const;
    void SetInputString(int idx, std::string_view text);
    void ClearInputFields();

    int ExtraLabelCount() const { return static_cast<int>(extraLabels.size()); }
    Ref<Engine::Text> GetExtraLabel(int n) const;
    std::string GetExtraLabelString(int idx) const;
    /// An empty text hides its label.
    void SetExtraLabelString(int idx, std::string_view text);
    void ClearExtraLabels();
    bool ExtraLabelVisibles() const;
    void SetExtraLabelVisibles(bool visible);

    void OnCheckEmpty(const std::string& text);
    void OnCheckCustomBtnOkState(const std::string& text);

protected:
    void OnBuild() override;
    void OnClose() override;
    bool OnClickOverride(const Ref<Engine::Node>& clicked) override;

private:
    using FieldNotice = Engine::Listeners<const std::string&> Engine::InputField::*;

    /// A listener that this opening has attached.
    struct Attachment {
        Ref<Engine::InputField> field;
        FieldNotice notice;
        Delegate<void(const std::string&)> listener;
    };

    void Attach(Attachment attachment);
    void AttachCallbacks(const std::vector<TextCallback>& callbacks, FieldNotice notice);
    void DetachAll();
    bool ApplyDefaults(const std::vector<DefaultInput>& defaults);
    void ApplyExtraLabels(const std::optional<std::vector<std::string>>& values);

    std::vector<Attachment> attachments_;
};

}  // namespace Program::View::Pop
