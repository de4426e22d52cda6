#pragma once

#include "views/popups/popup.h"

namespace Program::View::Pop::Content {

/// One picture, with a button that follows its link.
class LinkableImagePopup : public Popup {
public:
    enum class Event { Link };

    struct Params : Popup::Params {
        Shared<Engine::Sprite> sprite;
    };

    // Set by the scene.
    Ref<Engine::Image> fullImage;
    Ref<Engine::Button> linkButton;

    void SetLinkButtonActive(bool on);
    void UpdatePage();
    void OnClickLink() { DoEvent(Event::Link); }

protected:
    void OnBuild() override;
    void OnRefresh() override;
};

}  // namespace Program::View::Pop::Content
