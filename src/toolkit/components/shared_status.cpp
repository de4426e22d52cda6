/*
 * Routes each switch of a channel to the functor that does the work. The policy number selects a
 * slot in the table; ChangeFunctor keeps that slot's functor in the channel, and Write and Read
 * call it, or an override if one is set. Channels with the same policy drive the same state: by
 * default, Visible and Activate both switch the node's active flag.
 */
#include "toolkit/components/shared_status.h"

#include "platform/runtime/format.h"
#include "toolkit/components/hide_transform.h"
#include "toolkit/components/shared_status_ui.h"

namespace Ext::Quelt3D {

using Engine::Ref;

namespace {

constexpr int FUNCTOR_SLOTS = 16;

SharedStatus::FunctorPtr& FunctorSlot(int index) {
    // Allocated and never freed, so a status destroyed at process exit can still reach the table.
    static auto& functorFactory = *new std::array<SharedStatus::FunctorPtr, FUNCTOR_SLOTS>;
    static bool filled = false;
    // The flag is set before the call because RegistFunctors comes back here through RegistFunctor
    // and would otherwise recurse without end. Filling on first use also puts the built-in
    // functors in before a caller's own, which can then replace them.
    if (!std::exchange(filled, true)) SharedStatus::RegistFunctors();

    if (index < 0 || index >= FUNCTOR_SLOTS) throw Engine::RangeError(Engine::Format("STATUS:POLICY:{0}", index));
    return functorFactory[index];
}

template <class Policy>
SharedStatus::FunctorPtr MakeFunctor() {
    return Engine::MakeShared<SharedStatus::StatusFunctor>(
        SharedStatus::StatusFunctor{.setter = &Policy::Set, .getter = &Policy::Get});
}

// Takes the functor by value, so it stays alive even if its own callback replaces it in the
// channel.
void Open(SharedStatus::FunctorPtr functor, SharedStatus& status) {
    if (functor) functor->opener(status);
}

void ShutDown(SharedStatus::FunctorPtr functor, SharedStatus& status) {
    if (functor) functor->shutter(status);
}

}  // namespace

const SharedStatus::FunctorPtr& SharedStatus::ActivatePolicy::Functor() {
    static const FunctorPtr functor = MakeFunctor<ActivatePolicy>();
    return functor;
}

void SharedStatus::ActivatePolicy::Set(SharedStatus& status, bool value) {
    status.GetNode().SetActive(value);
}

bool SharedStatus::ActivatePolicy::Get(SharedStatus& status) {
    return status.GetNode().IsActive();
}

const SharedStatus::FunctorPtr& SharedStatus::TransformPolicy::Functor() {
    static const FunctorPtr functor = MakeFunctor<TransformPolicy>();
    return functor;
}

void SharedStatus::TransformPolicy::Set(SharedStatus& status, bool value) {
    if (value) {
        QueltExtension::ShowTransform(status.CachedTransform());
    } else {
        QueltExtension::HideTransform(status.CachedTransform());
    }
}

bool SharedStatus::TransformPolicy::Get(SharedStatus& status) {
    return !QueltExtension::IsHideTransform(status.CachedTransform());
}

void SharedStatus::RegistFunctor(int index, FunctorPtr functor) {
    FunctorSlot(index) = std::move(functor);
}

SharedStatus::FunctorPtr SharedStatus::GetFunctor(int index) {
    return FunctorSlot(index);
}

void SharedStatus::RegistFunctors() {
    RegistFunctor(VISIBLE_ACTIVATE, ActivatePolicy::Functor());
    RegistFunctor(VISIBLE_TRANSFORM, TransformPolicy::Functor());
    UI::SharedStatusUI::RegistFunctors();
}

Ref<SharedStatus> SharedStatus::GetStatus(const Ref<Engine::Node>& gameObject,
                                          const Ref<SharedStatus>& overrideStatus) {
    if (!gameObject) return {};
    // An existing status keeps its policies; overrideStatus is then ignored.
    if (Ref<SharedStatus> existing = gameObject->Get<SharedStatus>()) return existing;

    SharedStatus& status = gameObject->Add<SharedStatus>();
    // Comes before the policies, so that their openers find the transform cached.
    status.CheckForTransform();
    if (overrideStatus) {
        for (const ChannelIndex channel : {VISIBLE, ACTIVATE, SHOW}) {
            status.ChangePolicy(channel, overrideStatus->channels_[channel].policy);
        }
    }
    return status;
}

SharedStatus& SharedStatus::Of(Engine::Builder node) {
    return *GetStatus(node);
}

SharedStatus& SharedStatus::WithPolicies(int visible, int activate, int show) {
    channels_[VISIBLE].policy = visible;
    channels_[ACTIVATE].policy = activate;
    channels_[SHOW].policy = show;
    // Before creation the numbers are just stored, and WhenCreated opens them; afterwards the
    // functors must be swapped here.
    if (isAwaked_) {
        for (Channel& channel : channels_) ChangeFunctor(channel);
    }
    return *this;
}

void SharedStatus::WhenBuilt() {
    CheckForTransform();
    for (const auto& component : GetNode().Components()) {
        if (component.get() != this && !ContainsCache(component.get())) cachedComponents.push_back(component.get());
    }
}

void SharedStatus::WhenCreated() {
    // The flag is set first, so an opener that uses a channel cannot start the creation again.
    if (std::exchange(isAwaked_, true)) return;
    CheckForTransform();
    for (Channel& channel : channels_) ChangeFunctor(channel);
}

void SharedStatus::RemoveAllMissingComponents() {
    std::erase(cachedComponents, nullptr);
}

void SharedStatus::CheckForTransform() {
    RemoveAllMissingComponents();
    if (!ContainsCache<Engine::Transform>()) cachedComponents.insert(cachedComponents.begin(), GetTransform());
}

void SharedStatus::Rebuild(bool forceClear) {
    // Creation opens the functors itself, and forceClear has no effect in this case.
    if (!isAwaked_) return WhenCreated();

    for (Channel& channel : channels_) ChangeFunctor(channel);
    // The shutters run before the cache is cleared, so they still see its old content. Overrides
    // close first and open last, as a layer on top of the policy's functor.
    for (const Channel& channel : channels_) {
        ShutDown(channel.overrided, *this);
        ShutDown(channel.functor, *this);
    }

    if (forceClear) cachedComponents.clear();
    CheckForTransform();

    for (const Channel& channel : channels_) {
        Open(channel.functor, *this);
        Open(channel.overrided, *this);
    }
}

const SharedStatus::FunctorPtr& SharedStatus::Pick(ChannelIndex index, Source source) const {
    const Channel& channel = channels_[index];
    return source == Source::Effective && channel.overrided ? channel.overrided : channel.functor;
}

SharedStatus::FunctorPtr SharedStatus::Resolve(ChannelIndex channel, Source source) {
    // A switch may come before creation, so the functors are resolved on demand. The result stays
    // null if the policy's slot is empty; Write then does nothing and Read gives false.
    if (!Pick(channel, source)) WhenCreated();
    return Pick(channel, source);
}

void SharedStatus::Write(ChannelIndex channel, bool value, Source source) {
    if (const FunctorPtr functor = Resolve(channel, source)) functor->setter(*this, value);
}

bool SharedStatus::Read(ChannelIndex channel, Source source) {
    const FunctorPtr functor = Resolve(channel, source);
    return functor && functor->getter(*this);
}

void SharedStatus::ChangePolicy(ChannelIndex channel, int policy) {
    channels_[channel].policy = policy;
    ChangeFunctor(channels_[channel]);
}

void SharedStatus::ChangeFunctor(Channel& channel) {
    FunctorPtr next = GetFunctor(channel.policy);
    // Lets WhenCreated run after GetStatus has set the policies without opening the same functor
    // twice.
    if (next == channel.functor) return;
    // The old functor closes before the new one opens, and the channel holds the old one until the
    // opener returns. An empty slot leaves the channel without a functor.
    ShutDown(channel.functor, *this);
    Open(next, *this);
    channel.functor = std::move(next);
}

std::string SharedStatus::ToString() const {
    return Engine::Format("{{trans:{0}, p_v:{1}, is_v:{2}, p_a:{3}, is_a:{4}, p_s:{5}, is_s:{6}}}", CachedTransform(),
                          GetVisiblePolicy(), IsVisibled(), GetActivatePolicy(), IsActivated(), GetShowPolicy(),
                          IsShown());
}

}  // namespace Ext::Quelt3D
