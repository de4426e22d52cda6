#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/node.h"
#include "platform/engine/text/text.h"
#include "views/base/vocabulary.h"

/// Reading and writing the elements that a template may leave out. A missing one reads as false or empty, and writing
/// it does nothing.
namespace Program::View::Elements {

bool IsActive(const Ref<Engine::Node>& node);
void SetActive(const Ref<Engine::Node>& node, bool active);

std::string TextOf(const Ref<Engine::Text>& label);
void SetText(const Ref<Engine::Text>& label, std::string_view text);
/// Also keeps the label's node active only while it has something to say.
void ShowText(const Ref<Engine::Text>& label, std::string_view text);

/// None outside the range.
template <class T>
Ref<T> At(const std::vector<Ref<T>>& elements, int index) {
    return index >= 0 && index < std::ssize(elements) ? elements[static_cast<size_t>(index)] : Ref<T>();
}

template <class T>
void DeactivateAll(const std::vector<Ref<T>>& elements) {
    for (const Ref<T>& element : elements) {
        if (element) element->GetNode().SetActive(false);
    }
}

}  // namespace Program::View::Elements
