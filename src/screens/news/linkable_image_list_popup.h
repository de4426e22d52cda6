#pragma once

#include <vector>

#include "views/popups/popup.h"

namespace Program::View::Pop::Content {

/// Pictures one after another, each perhaps with a link. Its owner turns the pages.
class LinkableImageListPopup : public Popup {
public:
    struct ImageData {
        Shared<Engine::Sprite> image;
        bool hasLink = false;
    };

    struct Params : Popup::Params {
        std::vector<ImageData> imageDatas;
    };

    /// Each carries the page's index.
    enum class Event { Next, Link };

    // Set by the scene.
    Ref<Engine::Image> fullImage;
    Ref<Engine::Button> linkButton, buttonX;

    int Index() const { return index_; }
    bool IsLast() const { return index_ + 1 >= pages_; }

    /// Nothing on the last page.
    void Next();
    void UpdatePage();
    void SetLinkButtonActive(bool active);

    void OnClickNext(int index) { DoEvent(Event::Next, index); }
    void OnClickLink(int index) { DoEvent(Event::Link, index); }

protected:
    void WhenCreated() override;
    void OnBuild() override;

private:
    int pages_ = 0;
    int index_ = 0;
};

}  // namespace Program::View::Pop::Content
