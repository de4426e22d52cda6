#pragma once

#include <vector>

#include "views/widgets/common_button.h"

namespace Program::View::Common {

/// A button with one look for each index.
class IndexableButton : public CommonButton {
public:
    // Set by the scene.
    std::vector<Ref<IndexableComponent>> components;
    Ref<Engine::Text> extraText;

    /// -1 without components.
    int Index() const;
    void SetIndex(int index);

    void SetExtraText(std::string_view value);
};

}  // namespace Program::View::Common
