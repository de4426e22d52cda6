#include "views/popups/input_popup.h"

#include <algorithm>
#include <utility>

#include "platform/engine/controls/input_field.h"
#include "views/base/elements.h"

namespace Program::View::Pop {

using Engine::InputField;

Ref<InputField> InputPopup::GetInputField(int idx) const {
    return Elements::At(input, idx);
}

std::string InputPopup::GetInputString(int idx) const {
    const Ref<InputField> field = GetInputField(idx);
    return field ? field->GetText() : std::string();
}

void InputPopup::SetInputString(int idx, std::string_view text) {
    if (const Ref<InputField> field = GetInputField(idx)) field->SetText(text);
}

void InputPopup::ClearInputFields() {
    Elements::DeactivateAll(input);
}

Ref<Engine::Text> InputPopup::GetExtraLabel(int n) const {
    return Elements::At(extraLabels, n);
}

std::string InputPopup::GetExtraLabelString(int idx) const {
    return Elements::TextOf(GetExtraLabel(idx));
}

void InputPopup::SetExtraLabelString(int idx, std::string_view text) {
    Elements::ShowText(GetExtraLabel(idx), text);
}

void InputPopup::ClearExtraLabels() {
    Elements::DeactivateAll(extraLabels);
}

bool InputPopup::ExtraLabelVisibles() const {
    return Elements::IsActive(extraLabelBase);
}

void InputPopup::SetExtraLabelVisibles(bool visible) {
    Elements::SetActive(extraLabelBase, visible);
}

void InputPopup::OnCheckEmpty(const std::string&) {
    SetBtnOkEnable(std::ranges::none_of(input, [](const auto& field) { return field && field->GetText().empty(); }));
}

void InputPopup::OnCheckCustomBtnOkState(const std::string&) {
    SetBtnOkEnable(GetParam<Params>()->customBtnOkStateCallback(*this));
}

void InputPopup::OnBuild() {
    NoticePopup::OnBuild();
    const Shared<Params> p = GetParam<Params>();

    DetachAll();
    ClearInputFields();
    for (const Ref<InputField>& field : input) {
        if (!field) continue;

        field->SetText("");
        field->GetNode().SetActive(true);
        if (p->isAutoDisableIfEmpty) Attach({field, &InputField::changed, {this, &InputPopup::OnCheckEmpty}});
        if (p->customBtnOkStateCallback)
            Attach({field, &InputField::changed, {this, &InputPopup::OnCheckCustomBtnOkState}});
    }
    AttachCallbacks(p->endEditCallback, &InputField::editEnded);
    AttachCallbacks(p->updateCallback, &InputField::changed);

    const bool startsEmpty = ApplyDefaults(p->defaultInputValues);
    ApplyExtraLabels(p->extraLabelValues);
    if (p->isAutoDisableIfEmpty && startsEmpty) SetBtnOkEnable(false);
}

void InputPopup::OnClose() {
    DetachAll();
    for (int idx = 0; idx < InputCount(); ++idx) SetInputString(idx, "");
}

bool InputPopup::OnClickOverride(const Ref<Engine::Node>& clicked) {
    const Shared<Params> p = GetParam<Params>();
    return !IsBtnOk(clicked) || !p->tryConfirmCallback || p->tryConfirmCallback(*this);
}

void InputPopup::Attach(Attachment attachment) {
    ((*attachment.field).*attachment.notice).Add(attachment.listener);
    attachments_.push_back(std::move(attachment));
}

void InputPopup::AttachCallbacks(const std::vector<TextCallback>& callbacks, FieldNotice notice) {
    for (size_t idx = 0; idx < std::min(callbacks.size(), input.size()); ++idx) {
        if (!callbacks[idx] || !input[idx]) continue;

        const auto relay = [this, callback = callbacks[idx]](const std::string& text) { callback(*this, text); };
        Attach({input[idx], notice, {this, relay}});
    }
}

void InputPopup::DetachAll() {
    for (const auto& [field, notice, listener] : std::exchange(attachments_, {})) {
        if (field) ((*field).*notice).Remove(listener);
    }
}

/// Tells whether any field starts empty by its default.
bool InputPopup::ApplyDefaults(const std::vector<DefaultInput>& defaults) {
    bool anyEmpty = false;
    for (size_t idx = 0; idx < std::min(defaults.size(), input.size()); ++idx) {
        if (!input[idx]) continue;

        const auto& [text, placeHolder] = defaults[idx];
        input[idx]->SetText(text);
        if (placeHolder) Elements::SetText(input[idx]->placeholder.As<Engine::Text>(), *placeHolder);
        anyEmpty = anyEmpty || text.empty();
    }
    return anyEmpty;
}

void InputPopup::ApplyExtraLabels(const std::optional<std::vector<std::string>>& values) {
    if (extraLabels.empty()) return;

    SetExtraLabelVisibles(values.has_value());
    if (!values) return;

    ClearExtraLabels();
    for (size_t idx = 0; idx < values->size(); ++idx) SetExtraLabelString(static_cast<int>(idx), (*values)[idx]);
}

}  // namespace Program::View::Pop
