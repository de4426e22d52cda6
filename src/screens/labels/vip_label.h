#pragma once

#include <string>
#include <string_view>

#include "toolkit/components/managed_component.h"
#include "views/base/elements.h"
#include "views/widgets/widget_parts.h"

namespace Program::View::Common {

/// The mark of what only members get.
class VipLabel : public ManagedUIComponent {
public:
    struct Data {
        std::string text = {};

        std::string ToString() const { return text + '\n'; }
    };

    // Set by the scene.
    Ref<Engine::Text> vipText;

    void SetLabel(std::string_view text) { SetVipText(text); }

    std::string VipText() const { return Elements::TextOf(vipText); }
    void SetVipText(std::string_view text) { Elements::SetText(vipText, text); }
};

}  // namespace Program::View::Common
