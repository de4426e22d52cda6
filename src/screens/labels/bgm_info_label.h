#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/components/managed_component.h"
#include "views/base/elements.h"
#include "views/widgets/widget_parts.h"

namespace Program::View::Common {

/// The composer and title of the music that is playing.
class BgmInfoLabel : public ManagedUIComponent {
public:
    // Set by the scene.
    Ref<RectBox> rectBox;  ///< Optional.
    std::vector<Ref<Engine::SizeFitter>> fitters;
    Ref<Engine::Text> composerName, title;
    Ref<Engine::Button> button;

    /// Shows the composer as "name -", then the title, and lays them out.
    void SetBgmText(std::string_view name, std::string_view musicTitle);
    /// Leaves the layout as it is.
    void SetBgmTextEmpty();

    /// The composer's text as it is shown. This hides the node's name.
    std::string Name() const { return Elements::TextOf(composerName); }
    void SetName(std::string_view value) { Elements::SetText(composerName, value); }
    std::string Title() const { return Elements::TextOf(title); }
    void SetTitle(std::string_view value) { Elements::SetText(title, value); }

    const Ref<Engine::Button>& Button() const { return button; }

    void UpdateAlignment();
    void SetLayoutFitters() { FitToContent(fitters); }
};

}  // namespace Program::View::Common
