// The life of one popup: opened, built, closed, released.

#include "views/popups/popup.h"

#include <algorithm>
#include <utility>

#include "core/present/present.h"
#include "foundation/system/ignore_errors.h"
#include "platform/runtime/json.h"
#include "toolkit/graphics/rect_culling.h"
#include "views/popups/popup_state.h"

namespace Program::View::Pop {

namespace {

/// What a result says of itself in a log.
struct ResultText {
    std::string pop;
    bool isOk = false;
    std::string extra;

    void JsonFields(Engine::JsonTable& table) { table("pop", pop)("isOk", isOk)("extra", extra); }
};

}  // namespace

std::string Popup::Result::ToString() const {
    return IgnoreErrors::ToString(ResultText{pop ? pop->Name() : std::string(), isOk, extra.ToString()});
}

void Popup::Open(Shared<Params> p, OnResultCallback resultCallback, OnLoadedCallback loadedCallback) {
    // The previous opening delivers its result here, before its callback and parameters are
    // overwritten below.
    Close();

    PopupState& state = PopupState::Get();
    state.recycles.Withdraw(*this);
    isOpened_ = true;
    hideCount_ = 0;
    resultCallback_ = std::move(resultCallback);

    // Drawn over the popups that are already open, however long ago it was loaded.
    GetNode().MoveToLast();
    GetNode().SetActive(false);
    GetNode().SetActive(true);
    SetShow(true);

    keepParam_ = std::move(p);
    // Takes the next free place: with popups 0 and 1 open this one gets 2, and the counter moves
    // to 3. Close lowers the counter again.
    order_ = state.lastOrder++;
    SetManaged(keepParam_->managed || forceManaged);

    if (isStarted_) {
        // A recycled instance has had its first frame already, so WhenStarted will not build it.
        if (keepParam_->directBuild || isRecycled_) Build();
        loadedCallback_ = nullptr;
        loadedCallback(this);
    } else {
        // Kept for WhenStarted, which calls it after the first build.
        loadedCallback_ = std::move(loadedCallback);
    }
    state.onOpened(*this);
}

void Popup::Close() {
    if (!isOpened_) return;

    // A listener may open this instance again, so what counts of this opening is taken first.
    const Shared<Params> p = keepParam_;
    const int order = order_;
    // Taken out of the member, so a nested Close cannot deliver the same result twice.
    const OnResultCallback resultCallback = std::exchange(resultCallback_, nullptr);

    PopupState& state = PopupState::Get();
    // Purge may have reset the counter while an unmanaged popup was still open; the bound keeps it
    // from going below 0.
    state.lastOrder = std::max(0, state.lastOrder - 1);
    isOpened_ = isBuildDone_ = false;
    GetNode().SetActive(false);
    loadedCallback_ = nullptr;

    // The result is filled before OnClose, so SetupResult can still read what OnClose clears.
    const Shared<Result> result = CreateResult();
    SetupResult(*result);
    OnClose();

    // Leaves the list before the listeners run, so they see only the popups that remain.
    SetManaged(false);
    state.onClosed(*this);
    CloseGap(IsSolo(*p), order);
    if (HidesScene(*p)) Core::Present::Show();

    // Must stay last: the callback may open this instance again or release it.
    resultCallback(result);
}

void Popup::Release() {
    if (isReleased_) return;

    // A nested Release raises the count too. If this call took 5 and the callback's own Release
    // made it 6, the numbers differ and this call stops after Close.
    const int release = ++releaseCount_;
    Close();

    // The result callback may have released it already, or put it to new use.
    if (IsDestroyed() || release != releaseCount_ || isOpened_) return;

    isReleased_ = true;
    OnRelease();
    RecycleOrDestroy();
}

void Popup::Ok(Value extra) {
    if (!isOpened_) return;

    // Both values are set before Release, because Close copies them into the result.
    isOk_ = true;
    extra_ = std::move(extra);
    Release();
}

void Popup::Abort() {
    if (!isOpened_) return;

    // With the callback gone Close has no owner to tell, but OnClose and the closed listeners
    // still run.
    resultCallback_ = nullptr;
    Release();
}

void Popup::Refresh() {
    if (!isStarted_) return;

    OnRefresh();
    ResetLayout();
}

void Popup::OnClick(const Ref<Engine::Node>& clicked) {
    if (!isOpened_) return;

    // Holds the parameters through the checks, which may close or reopen the popup.
    const Shared<Params> p = keepParam_;
    isOk_ = IsBtnOk(clicked);
    if (!OnClickOverride(clicked)) return;
    if (!p->onClickOverrideExternal || p->onClickOverrideExternal(*this, clicked)) Release();
}

void Popup::OnBack() {
    const Shared<Params> p = keepParam_;
    // The lock comes first: it also keeps the external handler from being asked.
    if (p->backBtnLock) return;

    if (p->onBackOverrideExternal) {
        p->onBackOverrideExternal(*this);
    } else if (p->backBtnIsOk) {
        Ok();
    } else {
        // A click on OK that was vetoed has left the flag set.
        isOk_ = false;
        Release();
    }
}

void Popup::SetManaged(bool managed) {
    if (std::exchange(managedStatus_, managed) == managed) return;

    std::vector<Ref<Popup>>& opened = PopupState::Get().opened;
    // Erased before it is added, so a popup is listed once and the newest stands at the back,
    // where Focused looks.
    std::erase(opened, Ref(this));
    if (managed) opened.emplace_back(this);
}

void Popup::WhenCreated() {
    BaseView::WhenCreated();
    // Read before any build can apply its own contentsHeight.
    contentsDefaultHeight_ = ContentsHeight();
}

void Popup::WhenStarted() {
    // Set before Build, whose Refresh does nothing on an instance that has not started.
    isStarted_ = true;
    OnStart();
    // Without parameters Build fails, and the callback stays where it is.
    if (isBuildDone_ || Build()) std::exchange(loadedCallback_, nullptr)(this);
}

void Popup::WhenDestroyed() {
    // Covers a node destroyed while still open, which never went through Close.
    SetManaged(false);
    BaseView::WhenDestroyed();
}

Shared<Popup::Result> Popup::CreateResult() {
    return MakeShared<Result>();
}

void Popup::SetupResult(Result& ret) {
    ret.pop = this;
    ret.isOk = isOk_;
    ret.extra = extra_;
}

void Popup::OnRefresh() {
    if (scroller) UpdateDragArea();
}

bool Popup::Build() {
    const Shared<Params> p = keepParam_;
    if (!p) return false;

    isReleased_ = false;
    if (HidesScene(*p)) Core::Present::Hide();
    if (IsSolo(*p)) HideEarlierPopups();

    OnBuild();
    // Precedes Refresh, which fits the scroll area to the contents and so needs their final
    // height.
    if (p->contentsHeight > 0) SetContentsHeight(p->contentsHeight);
    Refresh();
    if (culler) culler->UpdateEnables();

    // Canvases are drawn afresh in every frame, so the one that holds the popup needs no refresh of its own.
    ResetLayout();
    isBuildDone_ = true;
    return true;
}

void Popup::HideEarlierPopups() {
    for (const Ref<Popup>& other : Opened()) {
        // Only the first solo popup hides another; later ones just raise the count. If B and then
        // C hide A, A stands at 2, and it returns when both have closed.
        if (other && other->order_ < order_ && other->hideCount_++ == 0) other->SetShow(false);
    }
}

// Moves later popups down one place and, after a solo popup, lets earlier ones reappear. Closing 1
// of 0, 1 and 2 turns 2 into 1 and leaves 0 alone.
void Popup::CloseGap(bool wasSolo, int order) {
    for (const Ref<Popup>& other : Opened()) {
        if (!other) continue;

        if (other->order_ >= order) {
            --other->order_;
        } else if (wasSolo) {
            other->hideCount_ = std::max(0, other->hideCount_ - 1);
            if (other->hideCount_ == 0) other->SetShow(true);
        }
    }
}

void Popup::RecycleOrDestroy() {
    if (keepParam_ && keepParam_->recycle) {
        isRecycled_ = true;
        PopupState::Get().recycles.Keep(*this);
    } else if (!std::exchange(isDestroy_, true)) {
        keepParam_ = nullptr;
        GetNode().Destroy();
    }
}

}  // namespace Program::View::Pop
