/*
 * Holds the one session of the my-info page and forwards the static calls to it. Open ends a
 * running session before it starts its own, and Close takes the session out of the shared pointer
 * before ending it. The callbacks that run during the ending therefore find the page closed and
 * may open it anew.
 */
#include "controllers/my_info/my_info_controller.h"

#include <utility>

#include "controllers/my_info/my_info_session.h"
#include "core/app/app.h"
#include "flow/calibration/sync_setting.h"

namespace Program::Presents::Helper {

using Model::Service::App;

namespace {

constexpr const char* CLOSE_EVENT = "present.helper.myinfocontroller";

std::unique_ptr<MyInfoSession> session;

/// The callers are closing too, and must not carry on.
void CloseWithApplication() {
    // Close runs whatever callbacks are still set, so they have to be emptied before it.
    if (session) session->doneCallback = session->loadedCallback = nullptr;
    MyInfoController::Close();
}

}  // namespace

void MyInfoController::Open(bool async, Method method, Engine::Action doneCallback, Engine::Action loadedCallback) {
    Close();
    // Must follow Close, which removes the event of this same name for the previous session.
    App::AddExtraCloseEvent(CLOSE_EVENT, &CloseWithApplication);

    session = std::make_unique<MyInfoSession>(method);
    session->doneCallback = std::move(doneCallback);
    session->loadedCallback = std::move(loadedCallback);
    // Without `async` the popup may load, or fail and call Close, before this returns. The session
    // and its callbacks are therefore in place first.
    session->Open(async);
}

void MyInfoController::Close() {
    const auto ended = std::exchange(session, nullptr);
    if (!ended) return;

    App::RemoveExtraCloseEvent(CLOSE_EVENT);
    ended->End();
}

bool MyInfoController::IsOpened() {
    return session != nullptr;
}

bool MyInfoController::PrevTopViewActivate() {
    return session && session->prevTopViewActivate;
}

void MyInfoController::SetPrevTopViewActivate(bool shown) {
    if (session) session->prevTopViewActivate = shown;
}

void MyInfoController::ShowTutorial() {
    if (session) session->ShowTutorial();
}

void MyInfoController::ShowSyncSetting() {
    // The order matters: End runs the done callback and hands `prevTopViewActivate` to the top
    // bar, so both are changed before Close.
    if (session) session->doneCallback = nullptr;
    SetPrevTopViewActivate(false);
    Close();
    Core::Present::OpenNextPresent(Core::PresentType::Of<SyncSetting>(), Core::Present::LoadRuleData::Direct,
                                   SyncSetting::OpenOption{.isNew = true});
}

}  // namespace Program::Presents::Helper
