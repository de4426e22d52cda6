/*
 * Ties a screen's visibility to the Show channel of its shared status. WhenCreated installs a
 * setter and a getter there: a write sets the group's alpha to 1 or 0 and then raises Show or
 * Hide, and a read tells whether the alpha is above 0. After Discard a write no longer changes the
 * alpha, but the event is still raised.
 */
#include "views/base/present_view.h"

#include "platform/engine/graphics/canvas.h"
#include "platform/engine/graphics/group_alpha.h"
#include "toolkit/layout/managed_canvas.h"

namespace Program::View {

const SharedStatus::FunctorPtr& PresentView::ShowPolicy::Functor() {
    // One functor serves all present views, which is why Set and Get find their view through the
    // status they are given.
    static const auto functor =
        MakeShared<SharedStatus::StatusFunctor>(SharedStatus::StatusFunctor{.setter = &Set, .getter = &Get});
    return functor;
}

void PresentView::ShowPolicy::Set(SharedStatus& status, bool value) {
    const Ref<PresentView> view = status.GetCachedComponent<PresentView>();
    if (!view) return;

    view->SetGroupAlpha(value ? 1 : 0);
    view->DoEvent(value ? BaseEvent::Show : BaseEvent::Hide);
}

bool PresentView::ShowPolicy::Get(SharedStatus& status) {
    const Ref<PresentView> view = status.GetCachedComponent<PresentView>();
    return view && view->GroupAlpha() > 0;
}

float PresentView::GroupAlpha() const {
    return group->Alpha();
}

void PresentView::SetGroupAlpha(float alpha) {
    if (!isDiscarded_) ApplyAlpha(alpha);
}

void PresentView::Discard() {
    isDiscarded_ = true;
    // Goes past SetGroupAlpha, which ignores writes now that the flag is set.
    ApplyAlpha(0);
    HideCanvases();
}

void PresentView::UpdateCamera() {
    const auto manager = Ext::Quelt3D::UI::ManagedCanvasManager::Instance();
    if (!manager || !baseCanvas) return;

    baseCanvas->SetMode(Engine::Canvas::Mode::Camera);
    baseCanvas->SetCamera(manager->MainCamera());
}

void PresentView::WhenCreated() {
    BaseView::WhenCreated();
    Status()->OverrideShowPolicyAtRuntime(ShowPolicy::Functor());
}

void PresentView::WhenStarted() {
    // Set first, so that an override of OnStart already sees IsStarted as true.
    isStarted_ = true;
    OnStart();
}

void PresentView::ApplyAlpha(float alpha) {
    group->SetAlpha(alpha);
    // Even a faint screen, say at alpha 0.01 during a fade, still catches touches.
    group->SetBlocksInput(alpha > 0);
}

void PresentView::EnableCanvases(bool enabled) {
    for (const Ref<Engine::Canvas>& canvas : canvases) {
        if (canvas) canvas->SetEnabled(enabled);
    }
}

}  // namespace Program::View
