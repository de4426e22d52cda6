/*
 * Routes the root's show state to a Canvas: Set enables or disables the component, and the node's
 * own active state is not touched. The functions keep no state, so one static functor does for
 * every root, and WhenCreated installs it after the base class has set up.
 */
#include "views/popups/popup_root.h"

#include "platform/engine/graphics/canvas.h"

namespace Program::View::Pop {

const SharedStatus::FunctorPtr& PopupRoot::ShowPolicy::Functor() {
    static const auto functor =
        MakeShared<SharedStatus::StatusFunctor>(SharedStatus::StatusFunctor{.setter = &Set, .getter = &Get});
    return functor;
}

void PopupRoot::ShowPolicy::Set(SharedStatus& status, bool value) {
    if (const auto cached = status.GetCachedComponent<Engine::Canvas>()) cached->SetEnabled(value);
}

bool PopupRoot::ShowPolicy::Get(SharedStatus& status) {
    const auto cached = status.GetCachedComponent<Engine::Canvas>();
    // Without a canvas the root counts as hidden.
    return cached && cached->IsEnabled();
}

Ref<Engine::RectTransform> PopupRoot::ForemostCanvasTrans() const {
    return foremostCanvas->GetRectTransform();
}

void PopupRoot::WhenCreated() {
    BaseView::WhenCreated();
    RegisterInstance();
    Status()->OverrideShowPolicyAtRuntime(ShowPolicy::Functor());
}

}  // namespace Program::View::Pop
