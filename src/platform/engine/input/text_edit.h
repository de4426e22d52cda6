#pragma once

#include <string>

namespace Engine {

/// One keystroke meant for the input field that is being edited.
struct TextEdit {
    enum class Kind { Insert, Backspace, Delete, Left, Right, Home, End, SelectAll, Copy, Cut, Paste, Submit };

    Kind kind = Kind::Insert;
    std::string text;     ///< UTF-8; for Insert only.
    bool extend = false;  ///< Shift was held: Left, Right, Home and End stretch the selection.
};

}  // namespace Engine
