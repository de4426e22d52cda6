#pragma once

#include "account/postbox/post_message.h"
#include "controllers/postbox/postbox_controller.h"
#include "screens/postbox/postbox_popup.h"

namespace Program::Presents::Helper {

/// One opening of the postbox. Answers that arrive after its end are dropped with it.
class PostboxSession : public Engine::Tracked {
public:
    using State = PostboxController::State;
    using PostboxPopup = View::Pop::Content::PostboxPopup;

    State state = State::ListPage;

    PostboxSession(Engine::Ref<PostboxPopup> view, Engine::Action endCallBack);

    void Open();
    void Release();

    void Show();
    void Hide();
    void SetPageState(State page);
    void Refresh();

    const Engine::Ref<PostboxPopup>& GetView() const { return view_; }

private:
    using PostMessage = Model::Service::Content::PostMessage;
    using Post = Engine::Shared<PostMessage>;

    void OnLoaded();
    void BindEvents();
    void OnBack();

    void DoUpdate(bool forceReset, Engine::Action done);
    void DoOpenMessage(Post post);
    void DoClaimItem(Post post);
    void DoClaimItemAll();

    void ShowDetail(const Post& post);
    /// Shows the claimed goods, and returns to the list without those gifts.
    void HandOver(PostMessage::Messages claimed);
    void ShowExceptionExpired();
    void ShowExceptionAlreadyClaim();
    void ReloadList();

    /// Lists those of `messages` that the postbox lists, with their rows. Stays on the selected message if it is among
    /// them, and else returns to the list.
    void SetMessages(PostMessage::Messages messages);
    /// Null outside the list.
    Post MessageAt(int index) const;
    /// By its id, since a reload replaces the objects; -1 when it is not listed.
    int IndexOf(const Post& post) const;
    Post Selected() const { return MessageAt(viewParam_->viewDatas->SelectedIndex()); }

    Engine::Ref<PostboxPopup> view_;
    Engine::Action endCallBack_;
    Engine::Shared<PostboxPopup::Params> viewParam_;
    PostMessage::Messages messages_;  ///< In the order of the rows.
    bool isShown_ = false;
};

}  // namespace Program::Presents::Helper
