#pragma once

#include <string>
#include <string_view>

#include "views/base/present_view.h"

namespace Program::View::Content {

/// The title. All but the version is drawn by the loading screen's basic page, which it opens when it is created.
class TitleView : public PresentView {
public:
    // Set by the scene.
    Ref<Engine::Text> version;

    std::string Version() const;
    void SetVersion(std::string_view text);
    float Progress() const;
    void SetProgress(float progress);
    bool Loading() const;
    void SetLoading(bool loading);

    /// Whether the loading screen is up. A change takes no fade.
    bool MainViewVisible() const;
    void SetMainViewVisible(bool visible);
    /// Fades the loading screen out, then calls back.
    void Done(Action callback);

protected:
    void WhenCreated() override;
};

}  // namespace Program::View::Content
