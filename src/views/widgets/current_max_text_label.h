#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/components/managed_component.h"
#include "views/widgets/widget_parts.h"

namespace Program::View::Common {

/// A value over its maximum, "3 / 12". Writing any of the three texts lays the row out again.
class CurrentMaxTextLabel : public ManagedUIComponent {
public:
    // Set by the scene.
    Ref<RectBox> rectBox;
    Ref<Engine::Text> current, slashOrNone, max;
    std::string defaultSlash = "/";
    std::vector<Ref<Engine::SizeFitter>> fitters;

    std::string Current() const;
    void SetCurrent(std::string_view value);

    std::string SlashOrNone() const;
    /// An empty separator shows `defaultSlash`.
    void SetSlashOrNone(std::string_view value);

    std::string Max() const;
    void SetMax(std::string_view value);

    void SetZero();

    void UpdateAlignment();
    void SetLayoutFitters() { FitToContent(fitters); }

protected:
    void WhenEnabled() override { doLateUpdate_ = true; }
    void LateEachFrame() override;

private:
    void Write(const Ref<Engine::Text>& label, std::string_view value);

    bool doLateUpdate_ = false;
};

}  // namespace Program::View::Common
