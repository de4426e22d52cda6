/*
 * Null-tolerant access to nodes and labels, so that callers need no checks of their own.
 */
#include "views/base/elements.h"

namespace Program::View::Elements {

bool IsActive(const Ref<Engine::Node>& node) {
    return node && node->IsActive();
}

void SetActive(const Ref<Engine::Node>& node, bool active) {
    if (node) node->SetActive(active);
}

std::string TextOf(const Ref<Engine::Text>& label) {
    return label ? label->GetText() : std::string();
}

void SetText(const Ref<Engine::Text>& label, std::string_view text) {
    if (label) label->SetText(text);
}

void ShowText(const Ref<Engine::Text>& label, std::string_view text) {
    if (!label) return;

    label->SetText(text);
    // Judges by what the label holds after the write, so a later non-empty text shows a hidden
    // node again.
    label->GetNode().SetActive(!label->GetText().empty());
}

}  // namespace Program::View::Elements
