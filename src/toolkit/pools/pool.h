#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/containers/cached_list.h"
#include "toolkit/components/entry_at.h"
#include "toolkit/components/managed_component.h"
#include "toolkit/pools/pool_cache.h"
#include "toolkit/pools/pool_iterator.h"

namespace Ext::Quelt3D {

/// A fixed set of children built in advance. Taking one switches its Visible channel on and returning it switches it
/// off; neither allocates, and neither resets what the last user left.
class Pool : public ManagedComponent {
public:
    using VisibledList = Collection::AntiGC::CachedList<Engine::Ref<PoolCache>>;

    // Set by the scene, through Populate.
    Engine::Ref<Engine::Transform> cacheBase;
    std::vector<Engine::Ref<PoolCache>> caches;

    /// For scenes: adds `count` elements under `parent`, each a Cache that `build(node, cache)` completes.
    ///
    ///     notes.Populate<ImageCache>(layer, 64, [](Builder note, ImageCache&) { note.Size(80, 24).Add<Image>(); });
    template <std::derived_from<PoolCache> Cache, class Build>
    void Populate(Engine::Builder parent, int count, Build build) {
        cacheBase = parent;
        for (int i = 0; i < count; ++i) {
            const Engine::Builder node = parent.Child(std::to_string(Count()));
            Cache& cache = node.Add<Cache>();
            Enlist(cache);
            build(node, cache);
        }
    }

    /// Hides and frees every element, once. Creation runs it.
    void Setup();

    const Engine::Ref<Engine::Transform>& CacheBase() const { return cacheBase; }
    int Count() const { return CountOf(caches); }
    /// False outside the pool.
    Engine::Ref<PoolCache> Item(int index) const { return EntryAt(caches, index); }
    PoolIterator<Pool> begin() const { return {*this, 0}; }
    PoolIterator<Pool> end() const { return {*this, Count()}; }

    int RemainCount() const { return Count() - VisibledCount(); }
    int VisibledCount() const { return visibledList_ ? visibledList_->Count() : 0; }
    /// The element taken longest ago; the others in use follow it. Read Next() before returning a node's element.
    VisibledList::Node* VisibledFirstNode() const { return visibledList_ ? visibledList_->First() : nullptr; }

    /// The next free element, scanning on from where the last scan stopped; -1 when there is none.
    int NextIndex();
    /// Steps to the next element, free or not.
    int NextIndexForce();

    /// Takes the next free element, or warns and gives none. With `force`, takes the next one even if it is in use.
    Engine::Ref<PoolCache> ShowCache(bool force);
    /// An element that is already in use is shown again and keeps its key.
    Engine::Ref<PoolCache> ShowCache(int index);
    /// True when the element was in use.
    bool HideCache(int index);
    void HideAll();

    std::string ToString() const override;

protected:
    virtual void OnSetup() {}

    void WhenCreated() override { Setup(); }
    void WhenDestroyed() override;

private:
    void Enlist(PoolCache& cache);

    int nextIndexCounter_ = 0;
    std::optional<VisibledList> visibledList_;
};

/// A pool whose elements are read as `Cache`; one of another class reads as none.
template <class Base, class Cache>
class PoolOf : public Base {
public:
    Engine::Ref<Cache> Item(int index) const { return Quelt3D::Pool::Item(index).template As<Cache>(); }
    PoolIterator<PoolOf> begin() const { return {*this, 0}; }
    PoolIterator<PoolOf> end() const { return {*this, this->Count()}; }
};

}  // namespace Ext::Quelt3D
