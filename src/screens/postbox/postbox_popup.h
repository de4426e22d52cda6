/*
 * Holds the message page and carries its parameters to it. The page raises its own events, so an
 * owner binds to those through PostboxView and to the popup just for Back.
 */
#pragma once

#include "screens/postbox/postbox_view.h"
#include "views/popups/popup.h"

namespace Program::View::Pop::Content {

class PostboxPopup : public Popup {
public:
    enum class Event { Back };

    using Page = Program::View::Content::Postbox::PostboxView;

    // The texts are read when the popup is built and the messages at each refresh, so a changed
    // text does not show through a refresh alone.
    struct Params : Popup::Params {
        std::string popNameText, claimAllText, okButtonText, claimButtonText;
        Shared<Program::View::Content::Postbox::PostboxListViewDatas> viewDatas;
        std::string noPostsHead, noPostsValue;
        std::string attachmentTitleText;
        std::string untilText;  ///< Goes before either format, with nothing in between.
        std::string expiredDayFormat, expiredHourMinFormat;
    };

    // Set by the scene.
    Ref<Page> postboxView;
    Ref<Engine::Button> backBtn;

    Page& PostboxView() const { return *postboxView; }
    // Only stores the state; the page changes at its next redraw.
    void SetState(Page::State state) { postboxView->SetState(state); }
    void OnClickBack() { DoEvent(Event::Back); }

protected:
    void WhenCreated() override;
    void OnBuild() override;
    void OnRefresh() override;
};

}  // namespace Program::View::Pop::Content
