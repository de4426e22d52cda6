#include "views/overlays/toast.h"

#include "toolkit/components/indexed/indexed_animation.h"
#include "toolkit/engine/clip_helpers.h"
#include "views/base/elements.h"

namespace Program::View {

namespace {

Shared<Engine::ClipState> CurrentState() {
    const Ref<Toast> toast = Toast::Instance();
    return toast ? toast->anims->SelectedState() : nullptr;
}

}  // namespace

void Toast::Load(Type type, std::string_view title, std::string_view message, bool useBlur) {
    const Ref<Toast> toast = Instance();
    if (!toast) return;

    SetToastType(type);
    Elements::ShowText(toast->title, title);
    Elements::ShowText(toast->message, message);
    if (toast->blur) toast->blur->SetVisible(useBlur);
}

void Toast::Show() {
    if (!Instance()) return;

    Instance()->GetNode().SetActive(true);
    Ext::Quelt3D::QueltExtension::ForcePlay(Instance()->anims->Anim());
}

void Toast::Hide() {
    if (!Instance()) return;

    Instance()->anims->Anim()->Stop();
    Instance()->GetNode().SetActive(false);
}

void Toast::SetToastType(Type type) {
    if (Instance())
        Ext::Quelt3D::IndexableComponent::SetIndexIterate(Instance()->indexableTypes, static_cast<int>(type));
}

Toast::Type Toast::GetToastType() {
    return Instance() ? static_cast<Type>(Instance()->anims->Index()) : Type::Short;
}

float Toast::GetToastAnimTime() {
    const auto state = CurrentState();
    return state ? state->Length() : 0;
}

float Toast::GetToastAnimNormalizedTime() {
    const auto state = CurrentState();
    return state ? state->NormalizedTime() : 0;
}

bool Toast::IsActive() {
    return Instance() && Instance()->GetNode().IsActive();
}

bool Toast::IsPlaying() {
    return Instance() && Instance()->anims->Anim()->IsPlaying();
}

std::string Toast::Title() {
    return Instance() ? Elements::TextOf(Instance()->title) : std::string();
}

std::string Toast::Message() {
    return Instance() ? Elements::TextOf(Instance()->message) : std::string();
}

void Toast::WhenCreated() {
    BaseView::WhenCreated();
    RegisterInstance();
}

void Toast::EachFrame() {
    if (GetToastType() != Type::Continuous && !IsPlaying()) Hide();
}

}  // namespace Program::View
