/*
 * Keeps at most one postbox session and passes the static calls on to it. Open replaces any
 * earlier session, and Close ends the current one. The other calls act only while the session's
 * popup is really open; otherwise they do nothing or give a default, such as ListPage.
 */
#include "controllers/postbox/postbox_controller.h"

#include <utility>

#include "account/profile/account.h"
#include "controllers/postbox/postbox_session.h"

namespace Program::Presents::Helper {

using View::Pop::Content::PostboxPopup;

namespace {

std::unique_ptr<PostboxSession> session;

}  // namespace

void PostboxController::Open(Engine::Action endCallBack) {
    // Comes before the login check, so an earlier session ends even if no new one starts.
    Close();
    if (!Model::Service::Content::Account::IsLoggedIn()) return;

    const auto view = View::Pop::Popup::Load("Content/PostboxPopup", /*foremost=*/false).As<PostboxPopup>();
    if (!view) return;

    session = std::make_unique<PostboxSession>(view, std::move(endCallBack));
    session->Open();
}

void PostboxController::Close() {
    // The pointer is cleared before Release, so whatever Release sets off already finds the
    // postbox closed, while `ended` keeps the session alive until it returns.
    if (const auto ended = std::exchange(session, nullptr)) ended->Release();
}

bool PostboxController::IsOpened() {
    // A soft restart takes the popup away without a word.
    return session && session->GetView() && session->GetView()->IsOpened();
}

void PostboxController::Show() {
    if (IsOpened()) session->Show();
}

void PostboxController::Hide() {
    if (IsOpened()) session->Hide();
}

void PostboxController::SetPageState(State state) {
    if (IsOpened()) session->SetPageState(state);
}

void PostboxController::SetState(State state) {
    if (IsOpened()) session->state = state;
}

PostboxController::State PostboxController::GetState() {
    return IsOpened() ? session->state : State::ListPage;
}

void PostboxController::Refresh() {
    if (IsOpened()) session->Refresh();
}

Engine::Ref<PostboxPopup> PostboxController::GetView() {
    return IsOpened() ? session->GetView() : nullptr;
}

}  // namespace Program::Presents::Helper
