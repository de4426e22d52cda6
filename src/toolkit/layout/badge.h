#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/components/managed_component.h"

namespace Engine {
class Graphic;
class Text;
}  // namespace Engine

namespace Ext::Quelt3D::UI {

class NumberBox;

/// A notification badge: a number or a short text on a background as wide as it needs. 0 and the empty text hide it.
class Badge : public ManagedUIComponent {
public:
    // Set by the scene. Any of the parts may be missing.
    Engine::Ref<Engine::Graphic> bg;
    Engine::Ref<NumberBox> number;
    Engine::Ref<Engine::Text> label;
    Engine::Ref<SharedStatus> labelStatus;
    float minWidth = 0;
    float badgePaddWidth = 0;  ///< Added to the content's width.

    /// 0 unless a number is shown.
    uint32_t NumberValue() const;
    void SetNumberValue(uint32_t value);

    /// Empty unless a text is shown.
    std::string TextValue() const;
    void SetTextValue(std::string_view text);

    /// The background's.
    float Width() const;
    void SetWidth(float width);

private:
    void FitAround(float contentWidth);
};

}  // namespace Ext::Quelt3D::UI
