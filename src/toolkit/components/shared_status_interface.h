#pragma once

#include "platform/engine/scene/node.h"

namespace Ext::Quelt3D {

class SharedStatus;

/// A component class as a value, for look-ups whose class is chosen at run time.
class ComponentType {
public:
    template <class T>
    static ComponentType Of() {
        return ComponentType([](const Engine::Component* c) { return dynamic_cast<const T*>(c) != nullptr; });
    }

    /// True of derived classes too; false of null.
    bool Matches(const Engine::Component* component) const { return matches_(component); }

private:
    explicit ComponentType(bool (*matches)(const Engine::Component*)) : matches_(matches) {}

    bool (*matches_)(const Engine::Component*);
};

/// Whatever stands for one node's SharedStatus: the status itself, a managed component or an element handle. Each
/// gives the status, and the operations here work on it; they throw while none is bound.
class ISharedStatus {
public:
    virtual ~ISharedStatus() = default;

    /// Binds to the node's status, adding one with the policies of `overrideStatus` when the node has none.
    virtual void RebuildStatus(const Engine::Ref<SharedStatus>& overrideStatus = {}) = 0;
    virtual Engine::Ref<SharedStatus> Status() const = 0;

    int CachedCount() const;
    /// False outside the cache.
    Engine::Ref<Engine::Component> GetCachedComponentAtIndex(int index) const;

    /// -1 when it is not cached.
    int GetCacheIndex(const Engine::Ref<Engine::Component>& component) const;
    bool ContainsCache(const Engine::Ref<Engine::Component>& component) const { return GetCacheIndex(component) >= 0; }

    /// The first live entry of that class; -1 when there is none.
    int GetCacheIndex(ComponentType type) const;
    bool ContainsCache(ComponentType type) const { return GetCacheIndex(type) >= 0; }
    Engine::Ref<Engine::Component> GetCachedComponent(ComponentType type) const;

    template <class T>
    int GetCacheIndex() const {
        return GetCacheIndex(ComponentType::Of<T>());
    }

    template <class T>
    bool ContainsCache() const {
        return GetCacheIndex<T>() >= 0;
    }

    template <class T>
    Engine::Ref<T> GetCachedComponent() const {
        return GetCachedComponent(ComponentType::Of<T>()).template As<T>();
    }

    /// The cached T, else the node's own, which is cached from now on. With `create`, a node that has none gets one.
    template <class T>
    Engine::Ref<T> AddCachedComponent(bool create = true) {
        Factory factory = nullptr;
        if constexpr (std::derived_from<T, Engine::Component> && !std::is_abstract_v<T>) {
            if (create) factory = [](Engine::Node& node) -> Engine::Component& { return node.Add<T>(); };
        }
        return AddCached(ComponentType::Of<T>(), factory).template As<T>();
    }

    /// Takes the first T out of the cache at once; with `destroy` it is destroyed at the end of the frame.
    template <class T>
    bool RemoveCachedComponent(bool destroy) {
        return RemoveCached(ComponentType::Of<T>(), destroy);
    }

    Engine::Ref<Engine::Transform> CachedTransform() const;

    // By default Visible and Activate switch the node on and off, and Show moves it out of view and back.

    void SetVisiblePolicy(int policy);
    int GetVisiblePolicy() const;
    void SetVisible(bool value);
    bool IsVisibled() const;

    void SetActivatePolicy(int policy);
    int GetActivatePolicy() const;
    void SetActive(bool value);
    bool IsActivated() const;

    void SetShowPolicy(int policy);
    int GetShowPolicy() const;
    void SetShow(bool value);
    bool IsShown() const;

private:
    using Factory = Engine::Component& (*)(Engine::Node&);

    Engine::Ref<Engine::Component> AddCached(ComponentType type, Factory factory);
    bool RemoveCached(ComponentType type, bool destroy);
};

namespace UI {

class CullGraph;

/// The status of an interface element.
class ISharedStatusUI : public virtual ISharedStatus {
public:
    Engine::Ref<Engine::RectTransform> CachedRectTransform() const;
    /// False unless a channel uses the cull policy, or an ancestor's does.
    Engine::Ref<CullGraph> GetCullGraph() const;
};

}  // namespace UI
}  // namespace Ext::Quelt3D
