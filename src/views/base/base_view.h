#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "toolkit/components/managed_component.h"
#include "views/base/vocabulary.h"

namespace Ext::Quelt3D::UI::Multiple {
class MultiApplicable;
}

namespace Program::View {

/// The base of every view. A view is passive: it reports what the player did by raising a member of its own `Event`
/// enumeration on itself, and whoever drives it binds one handler to each.
///
///     view->BindEvent(ShopPopup::Event::Product, {this, [this](int, const Value& row) { Buy(row.As<int>()); }});
///
/// An override of WhenCreated calls the base's first; one of WhenDestroyed calls it last.
class BaseView : public Ext::Quelt3D::UI::ManagedUIComponent {
public:
    enum class LayoutMode { None, Portrait, Landscape };

    using MultiApplicable = Ext::Quelt3D::UI::Multiple::MultiApplicable;
    using EventHandler = Delegate<void(int32_t key, const Value& argument)>;
    using EventTable = std::unordered_map<int32_t, EventHandler>;

    // Set by the scene.
    std::vector<Ref<MultiApplicable>> multiApplicables;  ///< What has a portrait and a landscape form.

    /// Replaces the key's handler, if it has one.
    template <class Key>
    void BindEvent(const Key& key, EventHandler handler) {
        events_[KeyOf(key)] = std::move(handler);
    }

    /// Whether a handler was bound.
    template <class Key>
    bool RemoveEvent(const Key& key) {
        return events_.erase(KeyOf(key)) != 0;
    }

    /// Calls the key's handler at once, if there is one. The handler may rebind its key or destroy the view.
    template <class Key>
    void DoEvent(const Key& key, const Value& argument = {}) {
        HandlerOf(KeyOf(key))(KeyOf(key), argument);
    }

    /// Empty when the key is unbound.
    template <class Key>
    EventHandler FindEvent(const Key& key) const {
        return HandlerOf(KeyOf(key));
    }

    const EventTable& Events() const { return events_; }

    /// Called late in each frame. A change of orientation reaches every live view in that frame and again in the next.
    static void UpdateViews();
    static void ResetLayoutAll(bool layout);
    /// For a view that may have missed a change of orientation.
    void ResetLayout();

    /// Both as of the last UpdateViews; the size is in pixels.
    static glm::ivec2 GetScreenSize();
    static LayoutMode GetLayoutMode();
    /// The views between their creation and their destruction, in no particular order.
    static std::vector<Ref<BaseView>> AllViews();

    std::span<const Ref<MultiApplicable>> MultiAppplicables() const { return multiApplicables; }
    int GetMultiAppplicableCount() const { return static_cast<int>(multiApplicables.size()); }
    /// None outside the range.
    Ref<MultiApplicable> GetMultiAppplicable(int index) const;

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

    virtual void OnUpdateLayoutMode();
    virtual void OnUpdateResize();

private:
    template <class Key>
    static int32_t KeyOf(const Key& key) {
        if constexpr (std::is_enum_v<Key> || std::is_integral_v<Key>) {
            return static_cast<int32_t>(key);
        } else {
            return static_cast<int32_t>(std::hash<Key>()(key));
        }
    }

    EventHandler HandlerOf(int32_t key) const;

    EventTable events_;
};

}  // namespace Program::View
