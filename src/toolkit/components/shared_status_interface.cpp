/*
 * Carries out the operations of a status handle on the SharedStatus that Status() gives. Cache
 * look-ups share one linear search that yields an index or -1, and fetching by index turns -1 into
 * null. Adding tries the cache, then the node's own components, then the factory, and caches what
 * it finds. The Visible, Activate and Show accessors differ only in the channel they name:
 * policies are changed through ChangePolicy, values go through Read and Write with the Effective
 * source.
 */
#include "toolkit/components/shared_status_interface.h"

#include <algorithm>

#include "toolkit/components/shared_status.h"

namespace Ext::Quelt3D {

using Engine::Component;
using Engine::Ref;

namespace {

// The first match wins, so cache order decides which of several entries of one class is found.
template <class Predicate>
int IndexWhere(const std::vector<Ref<Component>>& cache, Predicate matches) {
    const auto found = std::find_if(cache.begin(), cache.end(), matches);
    return found == cache.end() ? -1 : static_cast<int>(found - cache.begin());
}

}  // namespace

int ISharedStatus::CachedCount() const {
    return static_cast<int>(Status()->cachedComponents.size());
}

// The range check lets a failed search pass straight through: index -1 gives null, and so does an
// index equal to the count.
Ref<Component> ISharedStatus::GetCachedComponentAtIndex(int index) const {
    return index >= 0 && index < CachedCount() ? Status()->cachedComponents[index] : nullptr;
}

// Testing `entry` first keeps a null argument from matching an empty entry, so null gives -1.
int ISharedStatus::GetCacheIndex(const Ref<Component>& component) const {
    return IndexWhere(Status()->cachedComponents, [&](const auto& entry) { return entry && entry == component; });
}

// An entry whose Get() is null fails Matches and is skipped, but it still takes up its index.
int ISharedStatus::GetCacheIndex(ComponentType type) const {
    return IndexWhere(Status()->cachedComponents, [&](const auto& entry) { return type.Matches(entry.Get()); });
}

Ref<Component> ISharedStatus::GetCachedComponent(ComponentType type) const {
    return GetCachedComponentAtIndex(GetCacheIndex(type));
}

// Relies on the transform being entry 0; an empty cache gives null.
Ref<Engine::Transform> ISharedStatus::CachedTransform() const {
    return GetCachedComponentAtIndex(0).As<Engine::Transform>();
}

Ref<Component> ISharedStatus::AddCached(ComponentType type, Factory factory) {
    SharedStatus& status = *Status();
    status.CheckForTransform();
    // Returning here means that repeated calls give the same component and never run the factory
    // twice for it.
    if (Ref<Component> cached = GetCachedComponent(type)) return cached;

    const auto own = status.GetNode().Components();
    const auto found = std::ranges::find_if(own, [&](const auto& candidate) { return type.Matches(candidate.get()); });
    Ref<Component> component = found == own.end() ? nullptr : found->get();
    // The factory is null when the caller declined creation or the class cannot be instantiated;
    // the result then stays null and nothing is cached.
    if (!component && factory) {
        component = factory(status.GetNode());
        if (const auto managed = component.As<ISharedStatus>()) managed->RebuildStatus();
    }
    // Tested again because binding a new component above may touch the cache; an entry made there
    // must not be doubled.
    if (component && !ContainsCache(component)) status.cachedComponents.push_back(component);
    return component;
}

bool ISharedStatus::RemoveCached(ComponentType type, bool destroy) {
    const int index = GetCacheIndex(type);
    if (index < 0) return false;

    SharedStatus& status = *Status();
    // Destroy has to come before the erase, which moves later entries down: after entry 1 of 3 is
    // erased, index 1 names the former entry 2. Indices that callers kept from before are stale
    // for the same reason.
    if (destroy) status.cachedComponents[index]->Destroy();
    status.cachedComponents.erase(status.cachedComponents.begin() + index);
    status.RemoveAllMissingComponents();
    return true;
}

void ISharedStatus::SetVisiblePolicy(int policy) {
    Status()->ChangePolicy(SharedStatus::VISIBLE, policy);
}

int ISharedStatus::GetVisiblePolicy() const {
    return Status()->channels_[SharedStatus::VISIBLE].policy;
}

void ISharedStatus::SetVisible(bool value) {
    Status()->Write(SharedStatus::VISIBLE, value, SharedStatus::Source::Effective);
}

bool ISharedStatus::IsVisibled() const {
    return Status()->Read(SharedStatus::VISIBLE, SharedStatus::Source::Effective);
}

void ISharedStatus::SetActivatePolicy(int policy) {
    Status()->ChangePolicy(SharedStatus::ACTIVATE, policy);
}

int ISharedStatus::GetActivatePolicy() const {
    return Status()->channels_[SharedStatus::ACTIVATE].policy;
}

void ISharedStatus::SetActive(bool value) {
    Status()->Write(SharedStatus::ACTIVATE, value, SharedStatus::Source::Effective);
}

bool ISharedStatus::IsActivated() const {
    return Status()->Read(SharedStatus::ACTIVATE, SharedStatus::Source::Effective);
}

void ISharedStatus::SetShowPolicy(int policy) {
    Status()->ChangePolicy(SharedStatus::SHOW, policy);
}

int ISharedStatus::GetShowPolicy() const {
    return Status()->channels_[SharedStatus::SHOW].policy;
}

void ISharedStatus::SetShow(bool value) {
    Status()->Write(SharedStatus::SHOW, value, SharedStatus::Source::Effective);
}

bool ISharedStatus::IsShown() const {
    return Status()->Read(SharedStatus::SHOW, SharedStatus::Source::Effective);
}

}  // namespace Ext::Quelt3D
