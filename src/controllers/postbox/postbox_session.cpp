/*
 * Runs one opening of the postbox: it fetches the messages, draws them as a list or as a single
 * message, and sends the open and claim requests. Open leads to OnLoaded, which binds the view's
 * events and shows the popup once the first list is in. Each new list goes through SetMessages,
 * which replaces the messages and the rows together, so that a row's index also finds its message.
 * Successful claims end in HandOver, which keeps the popup hidden until the rewards have been
 * shown. PostboxController::Close destroys the session, so nothing here may touch a member after
 * calling it.
 */
#include "controllers/postbox/postbox_session.h"

#include <utility>

#include "account/profile/account.h"
#include "content/settings/locale.h"
#include "controllers/notice.h"
#include "controllers/postbox/postbox_helper.h"
#include "controllers/shop/shop_controller.h"
#include "core/errors/except_handler.h"
#include "flow/with_indicator.h"
#include "net/status/net_time.h"
#include "platform/engine/scene/time.h"
#include "platform/runtime/enum_names.h"

namespace Program::Presents::Helper {

using namespace Model::Service::Content;
using namespace View::Content::Postbox;
using Engine::Action;
using Engine::EnumName;
using Engine::Ref;
using Engine::Shared;
using Engine::Value;
using Model::Service::NetTime;
using Model::Service::Implement::ExceptHandler;
using View::Pop::Popup;
using View::Pop::Content::PostboxPopup;

namespace {

constexpr const char* NOTICE_POPUP = "NoticePopup1Btn";
constexpr float UPDATE_INDICATOR_DELAY = 0.1f;

constexpr int64_t LOCALE_TITLE = 20000036;
constexpr int64_t LOCALE_OK = 20000037;
constexpr int64_t LOCALE_CLAIM = 20000038;
constexpr int64_t LOCALE_CLAIM_ALL = 20000039;
constexpr int64_t LOCALE_EMPTY_HEAD = 20000040;
constexpr int64_t LOCALE_EMPTY_VALUE = 20000041;
constexpr int64_t LOCALE_ATTACHMENT = 20000042;
constexpr int64_t LOCALE_UNTIL = 20000043;
constexpr int64_t LOCALE_DAYS = 20000044;
constexpr int64_t LOCALE_HOURS_MINUTES = 20000045;

Shared<PostboxPopup::Params> MakeParams() {
    const auto params = Engine::MakeShared<PostboxPopup::Params>();
    params->popNameText = Locale::Get(LOCALE_TITLE, "PopNameText_");
    params->okButtonText = Locale::Get(LOCALE_OK, "OkButtonText_");
    params->claimButtonText = Locale::Get(LOCALE_CLAIM, "ClaimButtonText_");
    params->claimAllText = Locale::Get(LOCALE_CLAIM_ALL, "ClaimAllText_");
    params->noPostsHead = Locale::Get(LOCALE_EMPTY_HEAD, "NoPostsHead_");
    params->noPostsValue = Locale::Get(LOCALE_EMPTY_VALUE, "NoPostValue_");
    params->attachmentTitleText = Locale::Get(LOCALE_ATTACHMENT, "Attachment_");
    params->untilText = Locale::Get(LOCALE_UNTIL, "Until_");
    params->expiredDayFormat = Locale::Get(LOCALE_DAYS, "{0}D_");
    params->expiredHourMinFormat = Locale::Get(LOCALE_HOURS_MINUTES, "{0}H {1}M_");
    // An empty list rather than null, because Selected reads the selected index from it even
    // before the first answer.
    params->viewDatas = Engine::MakeShared<PostboxListViewDatas>();
    params->hideScene = true;
    return params;
}

}  // namespace

PostboxSession::PostboxSession(Ref<PostboxPopup> view, Action endCallBack)
    : view_(std::move(view)), endCallBack_(std::move(endCallBack)), viewParam_(MakeParams()) {}

void PostboxSession::Open() {
    // Sends the back key through OnBack, so that on the detail page it returns to the list instead
    // of closing the popup.
    viewParam_->onBackOverrideExternal = {this, [this](Popup&) { OnBack(); }};
    view_->SetState(PostboxView::State::List);
    // When the popup closes by itself, the controller drops this session, and endCallBack_ does
    // not run on that path.
    view_->Open(viewParam_, {this, [](const Shared<Popup::Result>&) { PostboxController::Close(); }},
                {this, [this](const Ref<Popup>&) { OnLoaded(); }});
}

void PostboxSession::Release() {
    // An aborted popup has gone back to be recycled, and is no longer this session's.
    if (view_ && view_->GetParam() == viewParam_) view_->Release();
}

void PostboxSession::Show() {
    // A repeated Show stops here without another redraw. Only Hide clears the flag, so a Show that
    // must redraw needs a Hide before it.
    if (std::exchange(isShown_, true)) return;

    view_->SetVisible(true);
    view_->SetManaged(true);
    Refresh();
}

void PostboxSession::Hide() {
    isShown_ = false;
    view_->SetVisible(false);
    view_->SetManaged(false);
}

void PostboxSession::SetPageState(State page) {
    state = page;
    Refresh();
}

void PostboxSession::Refresh() {
    // A state written through PostboxController::SetState reaches the view here, at the next
    // refresh.
    view_->SetState(state == State::DetailPage ? PostboxView::State::Detail : PostboxView::State::List);
    view_->Refresh();
}

void PostboxSession::OnLoaded() {
    // The popup has loaded with an empty list, so it is kept out of sight until the first answer
    // has filled it.
    Hide();
    BindEvents();
    DoUpdate(/*forceReset=*/false, [this] {
        // Both start times are taken at the same moment, and before Show, whose refresh draws the
        // rows.
        view_->PostboxView().SetBeginDateTime(NetTime::Time());
        view_->PostboxView().SetBeginTime(Engine::Time::Now());
        Show();
    });
}

void PostboxSession::BindEvents() {
    using Event = PostboxView::Event;

    const auto bind = [this](View::BaseView& view, auto event, auto handle) {
        // Events pass through the session as owner, and the integer that comes with each is
        // dropped because no handler needs it.
        view.BindEvent(event, {this, [handle](int, const Value& argument) { handle(argument); }});
    };
    PostboxView& page = view_->PostboxView();
    bind(*view_, PostboxPopup::Event::Back, [this](const Value&) { OnBack(); });
    bind(page, Event::Ok, [this](const Value&) { OnBack(); });
    // The view reports the row's position, which is also the message's position in messages_.
    bind(page, Event::Post, [this](const Value& index) { DoOpenMessage(MessageAt(index.As<int>())); });
    bind(page, Event::Claim, [this](const Value&) { DoClaimItem(Selected()); });
    bind(page, Event::ClaimAll, [this](const Value&) { DoClaimItemAll(); });
    // A row has run out while the popup is up. The page stays as it is if the selected message is
    // still listed; otherwise SetMessages has already gone back to the list.
    bind(page, Event::Expired, [this](const Value&) { DoUpdate(/*forceReset=*/true, [this] { Refresh(); }); });
}

void PostboxSession::OnBack() {
    if (state == State::DetailPage) return SetPageState(State::ListPage);

    // Copied first, because Close destroys this session and endCallBack_ with it. The callback
    // runs last, when the postbox already counts as closed.
    const Action end = endCallBack_;
    PostboxController::Close();
    end();
}

void PostboxSession::DoUpdate(bool forceReset, Action done) {
    if (!Account::IsLoggedIn()) return;

    using Result = PostMessage::UpdateResult;
    const auto onAnswer = [this, forceReset, done](Result result) {
        if (result == Result::Except) {
            // The retry carries both arguments along, so `done` still runs after a later answer
            // succeeds.
            ExceptHandler::NetworkExcept(EnumName(result), {this, [=, this] { DoUpdate(forceReset, done); }});
            return;
        }
        SetMessages(PostMessage::GetMessages());
        done();
    };
    // The argument has the opposite sense of forceReset: a forced reload passes false.
    PostMessage::Update(!forceReset, WithIndicator(this, onAnswer, UPDATE_INDICATOR_DELAY));
}

void PostboxSession::DoOpenMessage(Post post) {
    if (!post) return;

    using Result = PostMessage::OpenMessageResult;
    // The answer holds the message itself, not its index, since the list may be replaced while the
    // request is under way.
    const auto onAnswer = [this, post](Result result) {
        switch (result) {
            case Result::Ok: return ShowDetail(post);
            case Result::Expired:
            case Result::NotExistMessage: return ShowExceptionExpired();
            case Result::Except:
                ExceptHandler::NetworkExcept(EnumName(result), {this, [=, this] { DoOpenMessage(post); }});
        }
    };
    PostMessage::OpenMessage(post, {this, onAnswer});
}

void PostboxSession::DoClaimItem(Post post) {
    // Nothing is requested when no message is selected or when it carries no attachment.
    if (!post || !post->HasAttachment()) return;

    using Result = PostMessage::ClaimItemResult;
    const auto onAnswer = [this, post](Result result) {
        switch (result) {
            case Result::Ok: return HandOver({post});
            case Result::AlreadyClaim: return ShowExceptionAlreadyClaim();
            case Result::Expired:
            case Result::NotExistMessage: return ShowExceptionExpired();
            case Result::Except:
                ExceptHandler::NetworkExcept(EnumName(result), {this, [=, this] { DoClaimItem(post); }});
        }
    };
    PostMessage::ClaimItem(post->ObjectId(), WithIndicator(this, onAnswer));
}

void PostboxSession::DoClaimItemAll() {
    using Result = PostMessage::ClaimItemAllResult;
    const auto onAnswer = [this](Result result) {
        // Unlike for a single claim, every result but Ok leads to the retry.
        if (result != Result::Ok) {
            ExceptHandler::NetworkExcept(EnumName(result), {this, &PostboxSession::DoClaimItemAll});
            return;
        }
        // Gifts are taken from the list as it stands when the answer arrives. Notices are removed
        // from this copy and so stay in the postbox. Listed has left out null messages, so the
        // test can read each one directly.
        PostMessage::Messages gifts = messages_;
        std::erase_if(gifts,
                      [](const Post& post) { return post->MessageType() != PostMessage::PostMessageType::Gift; });
        HandOver(std::move(gifts));
    };
    Hide();
    PostMessage::ClaimItemAll(WithIndicator(this, onAnswer));
}

void PostboxSession::ShowDetail(const Post& post) {
    const int index = IndexOf(post);
    // The message may have left the list while it was being opened; then the page stays as it is.
    if (index < 0) return;

    PostboxListViewDatas& rows = *viewParam_->viewDatas;
    // The index must be set first, since SelectedViewData on the next line goes by it. The row is
    // marked read here because opening a message does not rebuild the rows.
    rows.SetSelectedIndex(index);
    rows.SelectedViewData()->state = PostboxListViewData::State::Read;
    SetPageState(State::DetailPage);
    view_->PostboxView().ResetDetailViewPosition();
}

void PostboxSession::HandOver(PostMessage::Messages claimed) {
    // Works on a copy, so that SetMessages can still look up the selection in the old list. With
    // A, B and C listed and B claimed, A and C remain; if B was on the detail page, the state
    // falls back to the list.
    PostMessage::Messages rest = messages_;
    for (const Post& gift : claimed)
        std::erase_if(rest, [&](const Post& post) { return post->ObjectId() == gift->ObjectId(); });
    SetMessages(std::move(rest));

    // Also clears isShown_, without which the Show after the rewards would return early and leave
    // the old rows on screen.
    Hide();
    PostMessage::BundleRewards();
    ShopController::PopRewards({this, &PostboxSession::Show});
}

void PostboxSession::ShowExceptionExpired() {
    OpenNotice(NOTICE_POPUP,
               {.title = Locale::Get(LocaleCode::POSTBOX_POP_EXPIRE_TITLE, "Title_"),
                .message = Locale::Get(LocaleCode::POSTBOX_POP_EXPIRE_MSG, "Message_"),
                .ok = Locale::Get(LocaleCode::POSTBOX_POP_EXPIRE_OK, "Ok_")},
               {this, [this](bool) { ReloadList(); }});
}

void PostboxSession::ShowExceptionAlreadyClaim() {
    OpenNotice(NOTICE_POPUP,
               {.title = Locale::Get(LocaleCode::POSTBOX_POP_OVERLAP_TITLE, "Title_"),
                .message = Locale::Get(LocaleCode::POSTBOX_POP_OVERLAP_MSG, "Message_"),
                .ok = Locale::Get(LocaleCode::POSTBOX_POP_OVERLAP_OK, "Ok_")},
               {this, [this](bool) { ReloadList(); }});
}

void PostboxSession::ReloadList() {
    // The message that was asked for is gone or already claimed, so this goes to the list even if
    // the selected message is still there.
    DoUpdate(/*forceReset=*/true, [this] { SetPageState(State::ListPage); });
}

void PostboxSession::SetMessages(PostMessage::Messages messages) {
    // Read before anything is replaced, because the selected index belongs to the old list.
    const Post selected = Selected();
    // Both in this frame, so that the rows leave out the very messages that the list leaves out.
    messages_ = PostboxHelper::Listed(messages);
    viewParam_->viewDatas = PostboxHelper::ConvertFrom(messages_);
    // The index is looked up anew: a message at 2 moves to 0 when the two before it have expired.
    // One that is no longer listed gives -1, for which Selected is null, and the next line then
    // leaves the detail page.
    viewParam_->viewDatas->SetSelectedIndex(selected ? IndexOf(selected) : -1);
    if (!Selected()) state = State::ListPage;
}

PostboxSession::Post PostboxSession::MessageAt(int index) const {
    return PostMessage::GetMessageAtIndexByUnit(messages_, index);
}

// `post` must not be null; the callers check that beforehand.
int PostboxSession::IndexOf(const Post& post) const {
    const auto found =
        std::ranges::find(messages_, post->ObjectId(), [](const Post& other) { return other->ObjectId(); });
    return found == messages_.end() ? -1 : static_cast<int>(found - messages_.begin());
}

}  // namespace Program::Presents::Helper
