#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/components/managed_component.h"
#include "views/widgets/widget_parts.h"

namespace Program::View::Common {

/// A composer's stat points under their caption.
class ComposerStatLabel : public ManagedUIComponent {
public:
    // Set by the scene.
    Ref<Engine::Text> text, point;

    std::string Text() const;
    void SetText(std::string_view caption);

    uint32_t Point() const { return pointValue_; }
    void SetPoint(uint32_t value);

private:
    uint32_t pointValue_ = 0;
};

}  // namespace Program::View::Common
