/*
 * Hands out prebuilt elements and takes them back, keeping each element's use flag in step with a
 * list of those taken, oldest first. Setup must run before the first is taken, and a cursor shared
 * by both kinds of search remembers where to go on.
 */
#include "toolkit/pools/pool.h"

#include "platform/runtime/format.h"
#include "platform/runtime/log.h"

namespace Ext::Quelt3D {

using Engine::Ref;

void Pool::Enlist(PoolCache& cache) {
    // Taken before the push, so the index equals the element's place in caches.
    cache.index = Count();
    cache.SetPool(this);
    caches.push_back(cache);
}

void Pool::Setup() {
    if (visibledList_) return;

    // The list's existence also marks Setup as done.
    visibledList_.emplace(Count());
    for (int i = 0; i < Count(); ++i) HideCache(i);
    OnSetup();
}

void Pool::WhenDestroyed() {
    caches.clear();
    visibledList_.reset();
}

int Pool::NextIndex() {
    for (int looks = 0; looks < Count(); ++looks, ++nextIndexCounter_) {
        if (nextIndexCounter_ >= Count()) nextIndexCounter_ = 0;

        const auto& cache = caches[nextIndexCounter_];
        // The cursor stays on the element found, so asking again before it is taken gives the same
        // index.
        if (cache && !cache->Use()) return nextIndexCounter_;
    }
    return -1;
}

int Pool::NextIndexForce() {
    if (++nextIndexCounter_ >= Count()) nextIndexCounter_ = 0;
    return nextIndexCounter_;
}

Ref<PoolCache> Pool::ShowCache(bool force) {
    const int index = force ? NextIndexForce() : NextIndex();
    if (index < 0) Engine::Log::Warning("POOL:OVER:" + Engine::ClassName(typeid(*this)));
    // Index -1 matches no element, so the result is null.
    return ShowCache(index);
}

Ref<PoolCache> Pool::ShowCache(int index) {
    const Ref<PoolCache> cache = Item(index);
    if (!cache) return nullptr;

    // A pool under an inactive node has not been created yet.
    Setup();

    cache->SetVisible(true);
    // A forced element may already be in the list; adding it again would enter it twice.
    if (!cache->Use()) {
        cache->InternalSetUse(true);
        visibledList_->AddLast(cache);
    }
    return cache;
}

bool Pool::HideCache(int index) {
    const Ref<PoolCache> cache = Item(index);
    if (!cache) return false;

    // Comes before the use check because Setup relies on it to hide free elements.
    cache->SetVisible(false);
    if (!cache->Use()) return false;

    cache->InternalSetUse(false);
    if (visibledList_) visibledList_->Remove(cache);
    return true;
}

void Pool::HideAll() {
    for (const Ref<PoolCache> cache : *this) {
        if (cache && cache->Use()) HideCache(cache->Index());
    }
    nextIndexCounter_ = 0;
}

std::string Pool::ToString() const {
    return Engine::Format("{{Type:{0}, Name:{1}, Count:{2}, Remain:{3}}}", Engine::ClassName(typeid(*this)), Name(),
                          Count(), RemainCount());
}

}  // namespace Ext::Quelt3D
