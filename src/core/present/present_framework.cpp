/*
 * Moves the program from one present to the next, with at most one load under way and one request
 * waiting. Request closes the current present, creates the new one and starts its load; repeated
 * calls of Update advance that load, open the present, run its tasks and then take up the waiting
 * request. A present sits in preloadPresent until it opens and in loadedPresent afterwards. Its
 * methods may call Request themselves, so shared members are cleared before such calls and
 * compared again after them.
 */
#include "core/present/present_framework.h"

#include <utility>

#include "platform/engine/input/input.h"
#include "platform/engine/storage/preferences.h"
#include "platform/runtime/log.h"
#include "views/base/present_view.h"

using namespace Engine;

namespace Program::Core {

namespace {

constexpr const char* EMPTY_SCENE = "Next";

}  // namespace

std::string Present::_Singleton::WaitData::ToString() const {
    return Format("{{PRESENT_ID:{0}, R:{1}, A:{2}, CB:{3}}}", presentType.FullName(), rule, openArg,
                  callback ? "Action" : "");
}

// Catches only what derives from std::exception. The type is read at the time of logging, so it
// names the next present if `call` has already switched to it.
template <class Call>
void Present::_Singleton::Guard(std::string_view tag, Call call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error(Format("PRESENT:{0}:{1}, EXCEPT:{2}", tag, presentType, error));
    }
}

void Present::_Singleton::Request(WaitData request) {
    if (IsLoadRunning()) return Queue(std::move(request));
    // Reached while OnOpen runs: the finished load is already cleared, but Update has not yet
    // taken wait_. The request that was waiting wins and this one is dropped.
    if (wait_) {
        Log::Error(
            Format("PRESENT:NEXT_DUPLICATED_EXCEPTION#2:{0}, WAIT:{1}", request.presentType, wait_->presentType));
        return;
    }

    // Must run before presentType changes, because closing records the old type and its scene's
    // roots for the later unload.
    ClosePresent(request.presentType);
    presentTypePrev = std::exchange(presentType, request.presentType);
    openArg_ = std::move(request.openArg);
    openCallback_ = std::move(request.callback);
    isChanging = true;
    Preferences::Save();

    // OnPreloading may itself call Request, which closes this present and replaces preloadPresent.
    // The local keeps it alive, and the comparison below then leaves the loading to the inner
    // request.
    Shared<Present> present;
    Guard("LOAD_EXCEPT", [&] {
        preloadPresent = present = presentType.Create();
        present->OnPreloading();
    });

    if (!present) {
        isChanging = false;
    } else if (present == preloadPresent) {
        StartLoad(request.rule);
    }
}

bool Present::_Singleton::IsLoadRunning() const {
    return asyncOperFakeOpenForGarbageCollect_ || asyncOper_ || fastOpenWait_;
}

// Holds a single request: if B and C arrive while A loads, B waits and C is logged and dropped.
void Present::_Singleton::Queue(WaitData request) {
    if (!wait_) {
        wait_ = std::move(request);
        return;
    }
    Log::Error(Format("PRESENT:NEXT_DUPLICATED_EXCEPTION#1:{0}, RULE:{1}, ARG:{2}, WAIT:{3}, CURRENT:{4}",
                      request.presentType.Name(), request.rule, request.openArg, wait_->presentType.FullName(),
                      presentType.FullName()));
}

// FlushGarbage goes through the "Next" scene first and Direct does not; under both, the present's
// own scene is loaded only once DoOpen returns true. PreloadedScene takes over the caller's load
// without asking DoOpen.
void Present::_Singleton::StartLoad(const LoadRuleData& rule) {
    switch (rule.rule) {
        case LoadRule::PreloadedScene: asyncOper_ = rule.preloadedScene; break;
        case LoadRule::FlushGarbage: asyncOperFakeOpenForGarbageCollect_ = Scenes::Load(EMPTY_SCENE); break;
        case LoadRule::Direct:
            fastOpenWait_ = !preloadPresent->DoOpen();
            if (!fastOpenWait_) LoadPresentScene();
            break;
    }
}

void Present::_Singleton::LoadPresentScene() {
    fastOpenWait_ = false;
    asyncOperFakeOpenForGarbageCollect_ = nullptr;
    asyncOper_ = Scenes::Load(presentType.Name());
}

void Present::_Singleton::ClosePresent(PresentType next) {
    ++*presentGeneration;

    const Shared<Present> present = loadedPresent ? loadedPresent : preloadPresent;
    if (!present) return;

    try {
        present->CloseState();
        present->ClearTask();
        present->OnClose(next);

        if (const auto view = std::exchange(present->abstractView_, nullptr)) {
            unloadWaitObj_ = view->GetNode();
            // Collected before the next scene's load is started here, since both scenes may have
            // the same name.
            unloadWaitRoots_ = Scenes::RootsOf(presentType.Name());
            unloadWaitObj_->SetActive(false);
        }
        unloadWait_ = presentType;
    } catch (const std::exception& error) {
        Log::Error(Format("PRESENT:CLOSE_EXCEPT:{0}, NEXT:{1}, EXCEPT:{2}", presentType, next, error));
    }

    closedPresents_.push_back(present);
    loadedPresent = preloadPresent = nullptr;
}

void Present::_Singleton::Update() {
    // The member is already empty when the old presents are destroyed, so a destructor that closes
    // another present can still add to it.
    std::exchange(closedPresents_, {});

    if (isResumeStart) Resume();
    if (isSuspended) return;

    const bool opening = preloadPresent && IsLoadRunning();
    if (opening) {
        if (!AdvanceLoad()) return;
        FinishLoad();
    }

    UpdateOpenPresent();
    // Only an update that finished a load takes the waiting request, after the new present's first
    // OnUpdate and tasks.
    if (opening && wait_) Request(*std::exchange(wait_, std::nullopt));
    if (Input::BackPressed()) Back();
}

void Present::_Singleton::Resume() {
    isResumeStart = isSuspended = false;

    const Shared<Present> present = loadedPresent;
    if (present && std::exchange(present->isPresentSuspended_, false)) {
        Guard("RESUME_EXCEPT", [&] { present->OnAppResume(); });
    }
}

/// True once the present's scene has loaded.
bool Present::_Singleton::AdvanceLoad() {
    if (!asyncOper_) {
        const bool emptied = fastOpenWait_ || asyncOperFakeOpenForGarbageCollect_->IsDone();
        if (!emptied || !preloadPresent->DoOpen()) return false;
        LoadPresentScene();
    }

    asyncOper_->SetActivationAllowed(true);
    preloadPresent->loadingProgress_ = asyncOper_->Progress();
    return asyncOper_->IsDone();
}

void Present::_Singleton::FinishLoad() {
    // Cleared first, so that a request made by OnOpen or the callback starts at once instead of
    // being queued, unless another already waits.
    asyncOper_ = nullptr;

    // OnOpen may already request the next present, whose callback and change are its own.
    const Action callback = std::exchange(openCallback_, nullptr);
    OpenPresent();
    callback();
    openListener();
    isChanging = IsLoadRunning();
}

void Present::_Singleton::OpenPresent() {
    // Must come before FindView, which could otherwise return the closed present's view when both
    // scenes share a name.
    UnloadClosedScene();

    const Ref<View::PresentView> view = FindView();
    // The present stays in preloadPresent, where the next request still finds and closes it.
    if (!view) return;

    const Shared<Present> present = loadedPresent = std::exchange(preloadPresent, nullptr);
    present->abstractView_ = view;
    if (hideCount > 0) ShowView(false);
    present->loadingProgress_ = 1;
    present->isPresentOpened_ = true;

    // Taken out first, because a request made inside OnOpen stores its own argument in openArg_.
    const Value openArg = std::exchange(openArg_, {});
    Guard("OPEN_EXCEPT", [&] { present->OnOpen(openArg); });
}

void Present::_Singleton::UnloadClosedScene() {
    if (!unloadWaitObj_ || !unloadWait_) return;

    if (unloadWait_ == presentType) {
        // The new scene has the same name, so unloading by name would take both.
        for (const Ref<Node>& root : unloadWaitRoots_) {
            if (root) root->DestroyNow();
        }
    } else {
        Scenes::Unload(unloadWait_.Name());
    }
    unloadWait_ = nullptr;
    unloadWaitObj_ = nullptr;
}

Ref<View::PresentView> Present::_Singleton::FindView() const {
    const std::string name = presentType.Name();
    for (const Ref<Node>& root : Scenes::RootsOf(name)) {
        if (root->Name() != name) continue;

        const auto view = root->Get<View::PresentView>();
        if (!view) Log::Error("PRESENT:ERROR:VIEW_COMPONENT_NOT_FOUND:" + name);
        return view;
    }

    Log::Error("PRESENT:ERROR:VIEW_NOT_FOUND:" + name);
    return nullptr;
}

void Present::_Singleton::UpdateOpenPresent() {
    const Shared<Present> present = loadedPresent;
    if (!present) return;

    // Each step may close this present or request another, and the remaining steps are then
    // skipped. An exception in one step does not stop the next.
    Guard("UPDATE_EXCEPT", [&] { present->OnUpdate(); });
    if (present == loadedPresent) Guard("STATETASK_EXCEPT", [&] { present->stateTasks_(); });
    if (present == loadedPresent) Guard("TASK_EXCEPT", [&] { present->tasks_(); });
}

void Present::_Singleton::Back() {
    if (!isEnableBackButton) return;

    // Stays None when the hook throws, so a failing hook does not keep the present from its
    // OnBack.
    auto verdict = BackPreProcessResult::None;
    Guard("BACK_PREPROCESS_EXCEPT", [&] { verdict = backPreProcess(); });
    if (verdict == BackPreProcessResult::CancelBack) return;

    const Shared<Present> present = loadedPresent;
    if (present && verdict != BackPreProcessResult::GoToPostProcess) Guard("BACK_EXCEPT", [&] { present->OnBack(); });
    Guard("BACK_POSTPROCESS_EXCEPT", [&] { backPostProcess(); });
}

void Present::_Singleton::Suspend() {
    if (std::exchange(isSuspended, true)) return;

    if (const Shared<Present> present = loadedPresent) {
        present->isPresentSuspended_ = true;
        Guard("SUSPEND_EXCEPT", [&] { present->OnAppSuspend(); });
    }
}

void Present::_Singleton::ShowView(bool shown) const {
    if (loadedPresent && loadedPresent->abstractView_) loadedPresent->abstractView_->SetShow(shown);
}

}  // namespace Program::Core
