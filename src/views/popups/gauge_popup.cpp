#include "views/popups/gauge_popup.h"

#include <algorithm>

#include "toolkit/sprites/sprite_animated_gauge.h"
#include "toolkit/tasks/coroutine_task_manager.h"
#include "views/base/elements.h"

namespace Program::View::Pop {

bool GaugePopup::GaugeVisible() const {
    return Elements::IsActive(gaugeBase);
}

void GaugePopup::SetGaugeVisible(bool visible) {
    Elements::SetActive(gaugeBase, visible);
}

float GaugePopup::Progress() const {
    return gauge ? gauge->FillAmount() : 0;
}

void GaugePopup::SetGaugeCallback(GetProgressCallback callback) {
    const int generation = ++generation_;
    if (!callback || !gauge) return;

    SetProgress(callback(*this));
    Ext::Quelt3D::CoroutineTaskManager::AddTask(Poll(this, std::move(callback), generation));
}

void GaugePopup::Complete() {
    const Shared<Params> p = GetParam<Params>();
    if (!p) return;

    if (p->autoVisibleBtnOkCancel) OfferButtons(true);
    if (p->completeRelease) Release();
    p->completeCallback(*this);
}

void GaugePopup::OnBuild() {
    NoticePopup::OnBuild();
    const Shared<Params> p = GetParam<Params>();

    if (p->autoVisibleBtnOkCancel) OfferButtons(false);
    SetGaugeCallback(p->progressCallback);
    if (!p->progressCallback) SetProgress(0);
}

Engine::Routine GaugePopup::Poll(Ref<GaugePopup> popup, GetProgressCallback callback, int generation) {
    do {
        co_yield Engine::EndOfFrame{};
        if (!popup || !popup->IsOpened() || popup->generation_ != generation) co_return;

        popup->SetProgress(callback(*popup));
    } while (popup->Progress() < 1);
    popup->Complete();
}

void GaugePopup::SetProgress(float progress) {
    if (gauge) gauge->SetFillAmount(progress > 0 ? std::min(progress, 1.0f) : 0);
}

void GaugePopup::OfferButtons(bool isComplete) {
    SetBtnOkVisible(isComplete);
    SetBtnCancelVisible(!isComplete);
}

}  // namespace Program::View::Pop
