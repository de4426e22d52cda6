// The static side of Popup: loading by name, and the switches over all popups.

#include <utility>

#include "foundation/async/cancellable_signal.h"
#include "toolkit/tasks/coroutine_task_manager.h"
#include "views/overlays/screen_lock.h"
#include "views/popups/popup_root.h"
#include "views/popups/popup_state.h"

namespace Program::View::Pop {

using Ext::Async::CancellableSignal;

namespace {

Shared<Engine::Prefab> TemplateOf(const std::string& name) {
    // The name is the path below basePath: "NoticePopup1Btn" loads "Prefab/Popup/NoticePopup1Btn".
    return Engine::Resources::LoadPrefab(std::string(Popup::basePath) + name);
}

Ref<Popup> Instantiate(const Shared<Engine::Prefab>& prefab, const std::string& name, bool foremost) {
    const Ref<PopupRoot> root = PopupRoot::Instance();
    if (!prefab || !root) return nullptr;

    // Created inactive, so that nothing shows until Open activates the node.
    const Ref<Engine::Node> node =
        prefab->InstantiateInactive(foremost ? root->ForemostCanvasTrans()->GetNode() : root->GetNode());
    node->SetName(name);

    const Ref<Popup> popup = node->Get<Popup>();
    // A prefab without a Popup component must not leave its node behind under the root; the caller
    // gets null, as for a missing prefab.
    if (!popup) node->DestroyNow();
    return popup;
}

// Takes its arguments by value, because the coroutine goes on after LoadAsync has returned and
// references would dangle.
Engine::Routine FinishLoad(Shared<Popup::LoadRequest> request, Shared<CancellableSignal> signal, std::string name,
                           bool foremost, Popup::OnLoadedCallback loadDoneCallback) {
    co_yield Shared<Engine::Operation>(request);
    // The signal is read after the wait and before anything is created, so a cancelled load leaves
    // no instance behind.
    if (!CancellableSignal::IsCancelled(signal)) loadDoneCallback(Instantiate(request->Result(), name, foremost));
}

void ShowRoot(bool shown) {
    if (PopupRoot::Instance()) PopupRoot::Instance()->SetShow(shown);
}

void UpdateScreenLock(bool locked) {
    PopupState& state = PopupState::Get();
    // Notifies only of a real change that agrees with what is on screen. Asking for a lock while
    // no popup is open does nothing, and so does asking to unlock while one is shown.
    if (locked == state.screenLocked || locked != Popup::IsShownPop()) return;

    // Stored before the notification, so a receiver that asks ScreenLocked reads the new value.
    state.screenLocked = locked;
    ScreenLockChannel::Notify(Popup::SCREEN_LOCK, locked);
}

}  // namespace

PopupState& PopupState::Get() {
    // Never destroyed: popups may outlive static destruction.
    static auto* state = new PopupState;
    return *state;
}

Ref<Popup> Popup::Open(const std::string& name, Shared<Params> p, OnResultCallback resultCallback,
                       OnLoadedCallback loadedCallback, const Shared<Engine::Prefab>& externalPrefab) {
    // `p` must not be null, even in test mode: its foremost flag is read before anything is
    // loaded.
    if (const Ref<Popup> popup = Load(name, p->foremost, externalPrefab)) {
        popup->Open(std::move(p), std::move(resultCallback), std::move(loadedCallback));
        return popup;
    }

    if (TestMode()) loadedCallback(nullptr);
    const auto result = MakeShared<Result>();
    result->isOk = TestMode();
    // Runs before Open returns, so an owner cannot count on having the returned popup by then.
    resultCallback(result);
    return nullptr;
}

Ref<Popup> Popup::Load(const std::string& name, bool foremost, const Shared<Engine::Prefab>& externalPrefab) {
    if (TestMode() || !PopupRoot::Instance()) return nullptr;
    // A kept instance of this name comes first; externalPrefab counts only when there is none.
    if (const Ref<Popup> recycled = TakeRecycled(name)) return recycled;
    return Instantiate(externalPrefab ? externalPrefab : TemplateOf(name), name, foremost);
}

Shared<Popup::LoadRequest> Popup::LoadAsync(Shared<CancellableSignal> signal, const std::string& name, bool foremost,
                                            OnLoadedCallback loadDoneCallback) {
    if (TestMode()) {
        loadDoneCallback(nullptr);
        return nullptr;
    }
    if (!PopupRoot::Instance()) return nullptr;

    if (const Ref<Popup> recycled = TakeRecycled(name)) {
        // The callback runs before LoadAsync returns, and the null request tells the caller that
        // nothing is pending.
        loadDoneCallback(recycled);
        return nullptr;
    }

    const Shared<LoadRequest> request = Engine::Resources::Later(TemplateOf(name));
    Ext::Quelt3D::CoroutineTaskManager::AddTask(
        FinishLoad(request, std::move(signal), name, foremost, std::move(loadDoneCallback)));
    return request;
}

Ref<Popup> Popup::TakeRecycled(const std::string& name) {
    const Ref<Popup> popup = PopupState::Get().recycles.Take(name);
    if (!popup) return nullptr;

    // Clears what the last opening left, or its extra data and its OK could turn up in the next
    // result. isRecycled_ stays set, which makes Open build at once.
    popup->extra_ = {};
    popup->isReleased_ = popup->isBuildDone_ = popup->isOk_ = false;
    return popup;
}

const std::vector<Ref<Popup>>& Popup::Opened() {
    return PopupState::Get().opened;
}

int Popup::OpenCount() {
    return static_cast<int>(Opened().size());
}

Ref<Popup> Popup::Focused() {
    return Opened().empty() ? nullptr : Opened().back();
}

bool Popup::IsShownPop() {
    return Activate() && !Opened().empty();
}

void Popup::ReleaseAll(bool isAbort) {
    // Walks a copy, because each Abort or Release takes its popup out of the list.
    for (const Ref<Popup>& popup : std::vector(Opened())) {
        if (!popup) continue;

        if (isAbort) {
            popup->Abort();
        } else {
            popup->Release();
        }
    }

    // What is left are dead references and popups that callbacks opened meanwhile. They are
    // dropped without being closed, and the flag is reset with them, or a later SetManaged(true)
    // would see no change and not list them.
    for (const Ref<Popup>& popup : std::exchange(PopupState::Get().opened, {})) {
        if (popup) popup->managedStatus_ = false;
    }
}

void Popup::Purge() {
    // Goes first: released popups may land in the recycle store emptied below, and their closing
    // still reaches the listeners that are cleared at the end.
    ReleaseAll(true);

    PopupState& state = PopupState::Get();
    state.recycles.DestroyAll();
    state.active = true;
    ShowRoot(true);
    // Works only now that the list is empty, since UpdateScreenLock refuses to unlock while a
    // popup is shown.
    UpdateScreenLock(false);
    state.lastOrder = 0;
    state.onOpened.Clear();
    state.onClosed.Clear();
}

bool Popup::Activate() {
    return PopupState::Get().active;
}

void Popup::SetActivate(bool active) {
    PopupState& state = PopupState::Get();
    // The new value is stored first, because UpdateScreenLock reads it through IsShownPop.
    // Switching off with a popup open therefore unlocks, and switching on again locks.
    if (std::exchange(state.active, active) == active) return;

    ShowRoot(active);
    UpdateScreenLock(active);
    std::erase_if(state.opened, [](const Ref<Popup>& popup) { return !popup; });
}

bool Popup::ScreenLocked() {
    return PopupState::Get().screenLocked;
}

bool Popup::TestMode() {
    return PopupState::Get().testMode;
}

void Popup::SetTestMode(bool on) {
    // Looked at only when something is loaded or opened by name; popups already open stay as they
    // are.
    PopupState::Get().testMode = on;
}

// One list serves all popups, and Purge empties it, so a listener that should outlast a Purge has
// to be attached again.
Engine::Listeners<Popup&>& Popup::OnOpenedListener() {
    return PopupState::Get().onOpened;
}

Engine::Listeners<Popup&>& Popup::OnClosedListener() {
    return PopupState::Get().onClosed;
}

}  // namespace Program::View::Pop
