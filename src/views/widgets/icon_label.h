#pragma once

#include <string>
#include <string_view>

#include "toolkit/components/managed_component.h"
#include "views/widgets/widget_parts.h"

namespace Program::View::Common {

/// An icon beside a text. Every part may be missing.
class IconLabel : public ManagedUIComponent {
public:
    // Set by the scene.
    Ref<IndexedImage> icon;
    Ref<IndexedPosition> iconLight;  ///< A highlight that each icon wants in a place of its own.
    Ref<Engine::Text> text;
    Ref<SharedStatus> textStatus;
    Ref<Engine::SizeFitter> textFitter;
    Ref<RectBox> rectBox;

    /// 0 without an icon.
    int Icon() const;
    void SetIcon(int index);
    bool IconVisible() const;
    void SetIconVisible(bool visible);

    std::string Text() const;
    /// Also lays the row out again.
    void SetText(std::string_view value);
    bool TextVisible() const;
    void SetTextVisible(bool visible);

    void UpdateAlignment();
};

}  // namespace Program::View::Common
