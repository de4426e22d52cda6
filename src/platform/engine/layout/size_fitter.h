#pragma once

#include "platform/engine/layout/layout.h"

namespace Engine {

/// Gives its rectangle the size that the node's text, image or layout group asks for. It grows about the pivot.
class SizeFitter : public LayoutController {
public:
    enum class Fit { None, Minimum, Preferred };

    Fit horizontal = Fit::None;
    Fit vertical = Fit::None;

    /// These fit at once, also while the node is inactive. A wrapped text's height follows from its width.
    void FitHorizontal() { Arrange(Axis::Horizontal); }
    void FitVertical() { Arrange(Axis::Vertical); }

    void Arrange(Axis axis) override;
};

}  // namespace Engine
