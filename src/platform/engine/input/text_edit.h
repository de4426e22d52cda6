#pragma once

#include <string>

namespace Engine {

/// One keystroke meant for the input field that is being edited.
struct TextEdit {
    enum class Kind { Insert, Backspace, Delete, Left, Right, Home, End, Submit };

    Kind kind = Kind::Insert;
    std::string text;  ///< UTF-8; for Insert only.
};

}  // namespace Engine
