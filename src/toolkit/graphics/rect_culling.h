#pragma once

#include <vector>

#include "toolkit/components/managed_component.h"

namespace Ext::Quelt3D::UI {

/// Late in each frame, switches the Visible channel of its targets by whether they overlap a rectangle. The rectangle
/// takes its size from `cullRectTrans`, but lies around the centre of the screen.
class RectCulling : public ManagedUIComponent {
public:
    enum class TYPE {
        Fixed,
        Expand,  ///< Grown to the screen's proportions: to both sides, or downwards.
    };

    class CullData {
    public:
        explicit CullData(Engine::Ref<SharedStatus> target);

        const Engine::Ref<SharedStatus>& Target() const { return target_; }
        /// The target's rectangle as it was last placed.
        Engine::Rect GetRect() const { return rect_; }

        /// Whether it takes part in the test.
        bool IsEnabled() const { return isEnabled_; }
        void SetEnabled(bool value) { isEnabled_ = value; }
        /// Whether the target lives and is visible.
        bool IsActivate() const { return target_ && target_->IsVisibled(); }
        void UpdateEnable() { isEnabled_ = IsActivate(); }
        void SetEnableAndActivate(bool value);

        /// Takes the target's size, pivot, rotation and scale, which Update takes as fixed.
        void UpdateTransform();
        /// Moves the rectangle to where the target is.
        void Update();

    private:
        Engine::Ref<SharedStatus> target_;
        glm::mat2 worldToLocal_{1.0f};
        Engine::Vec2 offset_;  ///< From the pivot to the centre.
        Engine::Rect rect_;
        bool isEnabled_ = false;
    };

    // Set by the scene.
    TYPE type = TYPE::Fixed;
    Engine::Ref<Engine::RectTransform> cullRectTrans;
    bool isScriptable = false;  ///< Only place the entries' rectangles, and leave the switching to the owner.

    TYPE Type() const { return type; }
    void SetType(TYPE value) { type = value; }
    const Engine::Ref<Engine::RectTransform>& CullRectTrans() const { return cullRectTrans; }
    bool IsScriptable() const { return isScriptable; }
    /// Empty without `cullRectTrans`.
    Engine::Rect CullRect() const;

    const std::vector<Engine::Shared<CullData>>& List() const { return list_; }
    /// A target that is hidden at this moment stays out of the test until it is enabled.
    void Add(Engine::Ref<SharedStatus> target);
    /// The targets stay as visible as they are.
    void Clear() { list_.clear(); }

    /// Null outside the list.
    Engine::Shared<CullData> GetAt(int idx) const;
    /// The first entry whose target is on that transform's node; -1 when there is none.
    int IndexOf(const Engine::Ref<Engine::RectTransform>& target) const;
    Engine::Shared<CullData> Find(const Engine::Ref<Engine::RectTransform>& target) const {
        return GetAt(IndexOf(target));
    }
    bool Contains(const Engine::Ref<Engine::RectTransform>& target) const { return IndexOf(target) != -1; }

    /// Enables just the entries whose targets are visible.
    void UpdateEnables();
    void SetEnableAll(bool value);
    void SetEnableAndActivateAll(bool value);

protected:
    void WhenEnabled() override;
    void LateEachFrame() override;

private:
    std::vector<Engine::Shared<CullData>> list_;
};

}  // namespace Ext::Quelt3D::UI
