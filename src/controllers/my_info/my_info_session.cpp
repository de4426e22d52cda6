/*
 * Runs one opening of the my-info page, from the loading of its popup to the callbacks owed at the
 * end. Once loaded, the popup hides the top bar, gets its rows bound to actions, and goes on to
 * the method asked for at the opening. The nickname, account linking and tutorial flows hide the
 * page while they run and bring it back through RestoreMyInfoPopup. The popup's own closing and a
 * call from outside both pass through MyInfoController::Close, which calls End and then destroys
 * the session.
 */
#include "controllers/my_info/my_info_session.h"

#include <utility>

#include "content/settings/locale.h"
#include "controllers/my_info/nickname_popups.h"
#include "controllers/my_info/terms_pages.h"
#include "controllers/tutorial/tutorial_controller.h"
#include "core/analytics/analyst.h"
#include "core/present/present.h"
#include "foundation/async/cancellable_signal.h"
#include "screens/top_bar/top_view.h"

namespace Program::Presents::Helper {

using namespace Model::Service::Content;
using namespace View::Content::MyInfo;
using Engine::Action;
using Engine::MakeShared;
using Engine::Ref;
using Engine::Shared;
using Model::Service::Implement::Analyst;
using SNS::ChannelType;
using View::Common::TopView;
using View::Pop::Content::MyInfoPopup;

namespace {

constexpr const char* POPUP_NAME = "Content/MyInfoPopup";

/// In the order of MyInfoPopup::Event.
Shared<MyContentsViewDatas> MakeEntries() {
    using enum MyInfoCellView::Type;
    using enum MyInfoCellView::SocialType;

    // Each social row takes its look from the login state at this moment: a player signed in to
    // Facebook but not to Apple gets FacebookOn and AppleOff.
    const MyContentsViewData entries[] = {
        {.type = Basic1, .text = Locale::Get(LocaleCode::MYINFO_MENU_CHANGENICK, "CHANGE NICKNAME_")},
        {.type = Basic1, .text = Locale::Get(LocaleCode::MYINFO_MENU_SYNC, "SYNC SETTING_")},
        {.type = Basic1, .text = Locale::Get(LocaleCode::MYINFO_MENU_TUTORIAL, "TUTORIAL_")},
        {.type = Social, .socialType = SocialNetwork::IsLoggedIn(ChannelType::Facebook) ? FacebookOn : FacebookOff},
        {.type = Social, .socialType = SocialNetwork::IsLoggedIn(ChannelType::Apple) ? AppleOn : AppleOff},
        {.type = Basic2, .text = Locale::Get(LocaleCode::MYINFO_MENU_TERMS, "TERMS OF USE_")},
        {.type = Basic2, .text = Locale::Get(LocaleCode::MYINFO_MENU_PP, "PRIVACY POLICY_")},
    };
    const auto rows = MakeShared<MyContentsViewDatas>();
    for (const MyContentsViewData& entry : entries) rows->Add(MakeShared<MyContentsViewData>(entry));
    return rows;
}

Shared<MyInfoPopup::Params> MakeParams() {
    const auto params = MakeShared<MyInfoPopup::Params>();
    params->message = Locale::Get(LocaleCode::MYINFO_MENU_TITLE, "Your pianist name is...");
    params->nickname = Account::Nickname();
    params->viewDatas = MakeEntries();
    params->solo = true;
    return params;
}

}  // namespace

// The state of the top bar is read now, before OnLoaded hides it, so that End can put it back. The
// nickname flow is a member and calls back into this session, so it must not outlive it.
MyInfoSession::MyInfoSession(Method method)
    : prevTopViewActivate(TopView::GetShown()),
      method_(method),
      nicknameChange_({
          .restore = {this, &MyInfoSession::RestoreMyInfoPopup},
          .close = &MyInfoController::Close,
          .showNickname =
              [this](const std::string& nickname) {
                  view_->SetNickname(nickname);
                  view_->UpdateAlignment();
              },
      }) {}

// Both ways meet in OpenPopup. Only the asynchronous one sets up a wait.
void MyInfoSession::Open(bool async) {
    if (!async) return OpenPopup(Popup::Load(POPUP_NAME, /*foremost=*/false));

    wait_ = View::Wait::Active(View::Wait::UNTIL_STOPPED, /*locked=*/true);
    // Captures the lifeline rather than `this`, so that the question can still be asked after the
    // session is destroyed. From then on the load counts as cancelled.
    const auto hasEnded = MakeShared<Ext::Async::CancellableSignal>([life = GetLifeline()] { return !life.IsAlive(); });
    Popup::LoadAsync(hasEnded, POPUP_NAME, /*foremost=*/false, {this, &MyInfoSession::OpenPopup});
}

// The popups go and the top bar returns before the callbacks run, since those may start the next
// screen. A loaded callback that OnLoaded has not taken yet runs here, ahead of the done callback.
// Both calls rely on an empty Action being callable.
void MyInfoSession::End() {
    StopWaiting();
    NicknamePopups::CloseNicknamePopups();
    TutorialController::CloseTutorialPopup();
    // `view_` is emptied before Abort, so whatever the abort sets off finds no view. It is already
    // null when the popup closed by itself.
    if (const auto view = std::exchange(view_, nullptr)) view->Abort();
    TopView::Show(prevTopViewActivate);

    std::exchange(loadedCallback, nullptr)();
    std::exchange(doneCallback, nullptr)();
}

void MyInfoSession::ShowTutorial() {
    OpenTutorial();
    Analyst::ViewedContent(Analyst::ViewedContentType::Tutorial);
}

void MyInfoSession::OpenPopup(const Ref<Popup>& popup) {
    StopWaiting();
    view_ = popup.As<MyInfoPopup>();
    // A failed load ends the session, which also runs both callbacks. Close destroys this object,
    // so nothing of it may be used afterwards.
    if (!view_) return MyInfoController::Close();

    const auto onClosed = [this](const Shared<Popup::Result>&) {
        // Cleared first, or End would abort a popup that has already closed.
        view_ = nullptr;
        MyInfoController::Close();
    };
    view_->Open(MakeParams(), {this, onClosed}, {this, [this](const Ref<Popup>&) { OnLoaded(); }});
}

void MyInfoSession::OnLoaded() {
    TopView::Show(false);
    view_->UpdateAlignment();
    Analyst::ViewedContent(Analyst::ViewedContentType::MyInfo);
    BindEvents();
    view_->RefreshViewDatas();

    // Taken out of the member before Goto: should the method end the session, End does not run the
    // callback a second time, and the local copy can still be called.
    const Action loaded = std::exchange(loadedCallback, nullptr);
    Goto(method_);
    loaded();
}

void MyInfoSession::BindEvents() {
    using Event = MyInfoPopup::Event;

    // Drops the index and value that come with an event, as none of the actions needs them.
    const auto bind = [this](Event event, Action action) {
        view_->BindEvent(event, {this, [action](int, const Engine::Value&) { action(); }});
    };
    bind(Event::ChangeNickname, [this] { Goto(Method::ChangeNickname); });
    bind(Event::SyncSetting, &MyInfoController::ShowSyncSetting);
    bind(Event::Tutorial, [this] { ShowTutorial(); });
    bind(Event::Facebook, [this] { Goto(Method::Facebook); });
    bind(Event::Apple, [this] { Goto(Method::Apple); });
    bind(Event::TermsOfUse, &TermsPages::ShowTermsOfUse);
    bind(Event::PrivacyPolicy, &TermsPages::ShowPrivacyPolicy);
}

// Method::Tutorial goes to OpenTutorial and so is not reported as viewed content, unlike a press
// on the tutorial row, which goes through ShowTutorial.
void MyInfoSession::Goto(Method method) {
    switch (method) {
        case Method::None: return;
        case Method::ChangeNickname: return StartChangeNicknameFlow();
        case Method::Facebook: return StartLinkFlow(ChannelType::Facebook);
        case Method::Apple: return StartLinkFlow(ChannelType::Apple);
        case Method::TermsOfUse: return TermsPages::ShowTermsOfUse();
        case Method::PrivacyPolicy: return TermsPages::ShowPrivacyPolicy();
        case Method::Tutorial: return OpenTutorial();
    }
}

// Called by both OpenPopup and End. The handle is emptied as it is stopped, so the second call
// does nothing.
void MyInfoSession::StopWaiting() {
    if (wait_) View::Wait::Stop(std::exchange(wait_, nullptr), /*isCompleted=*/false, /*immediate=*/true);
}

void MyInfoSession::StartChangeNicknameFlow() {
    // Hidden before the start, because Start restores the page at once when the player is signed
    // out. The other way round the page would stay hidden.
    HideMyInfoPoup();
    nicknameChange_.Start();
}

void MyInfoSession::StartLinkFlow(ChannelType channel) {
    // Linking makes sense only for a signed-in player and another provider: a Facebook account
    // that presses Facebook stays on the page, one that presses Apple goes on.
    if (!Account::IsLoggedIn() || Account::AuthProvider() == SocialNetwork::ToAuthProvider(channel)) return;

    HideMyInfoPoup();
    const auto onEnd = [this](SocialMigration::Result result) {
        // After a success the whole present is hidden and the page is not restored. Any other
        // result brings the page back.
        result == SocialMigration::Result::Success ? Core::Present::Hide() : RestoreMyInfoPopup();
    };
    SocialMigration::Start(channel, {this, onEnd});
}

void MyInfoSession::OpenTutorial() {
    HideMyInfoPoup();
    TutorialController::OpenTutorialPopup({this, &MyInfoSession::RestoreMyInfoPopup}, {}, /*async=*/false);
}

void MyInfoSession::SetPopupShown(bool shown) {
    // A flow may ask for the page when the popup has already gone. There is nothing to show then.
    if (!view_) return;

    view_->SetShow(shown);
    view_->SetManaged(shown);
}

}  // namespace Program::Presents::Helper
